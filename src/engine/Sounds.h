// The sound bank. (Minimal form: per-module load and unload hooks that module activation calls.)
#pragma once

#include "engine/Objects.h"

class TSounds {
public:
    TSounds() = default;
    virtual ~TSounds() = default;
    // Loads the samples of every item registered by module from the open archive.
    virtual void LoadModule(TGameModule* /*module*/) {}
    // Drops the samples of every item registered by module.
    virtual void UnloadModule(TGameModule* /*module*/) {}
};
