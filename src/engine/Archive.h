// Game archives. (Minimal form: the globals and the open/close calls that module activation uses.)
#pragma once

#include <string>

// true: assets are read from the open archive; false: from plain files under the working folder.
extern bool UseArchive;

// Opens the archive file_name as the current archive; false when it cannot be opened.
bool OpenArchive(const std::string& file_name);
// Closes the current archive.
void CloseArchive();
