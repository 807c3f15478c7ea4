// The engine unit: application loop, objects, timers, modules, pictures, archives and sounds.
#pragma once

#include "engine/Application.h"
#include "engine/Archive.h"
#include "engine/Bitmaps.h"
#include "engine/Errors.h"
#include "engine/Objects.h"
#include "engine/Sounds.h"
