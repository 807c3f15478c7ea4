#include "engine/Archive.h"

#include <fstream>

bool UseArchive = true;

bool OpenArchive(const std::string& file_name) {
    if (!UseArchive) return true;
    std::ifstream in(file_name, std::ios::binary);
    return in.good();
}

void CloseArchive() {}
