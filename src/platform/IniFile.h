// Reading of INI files (Game.ini): sections and keys without regard to case, values as text or integers.
#pragma once

#include <cstddef>
#include <memory>
#include <stdexcept>
#include <string>

class INIReader;

namespace platform {

// A file the INI reader cannot take whole: too large, not a regular file, or a line longer than
// the reader holds (it would split such a line and read its tail as a line of its own).
class IniError : public std::runtime_error {
  public:
    using std::runtime_error::runtime_error;
};

class IniFile {
public:
  // The longest line (without its line end) the reader takes whole, and the largest file.
  static constexpr size_t max_line = 197;
  static constexpr size_t max_bytes = 1 << 20;

  // Parses path; a missing or unreadable file gives an empty set of values (see Loaded).
  // Raises IniError, naming the file and the line, for a file the reader cannot take whole.
  explicit IniFile(const std::string& path);
  ~IniFile();
  IniFile(const IniFile&) = delete;
  IniFile& operator=(const IniFile&) = delete;

  bool Loaded() const;
  std::string GetString(const std::string& section, const std::string& key, const std::string& def) const;
  // The value as a decimal (or 0x hexadecimal) integer, a leading 0 still decimal; def when missing
  // or not a whole number.
  long GetInteger(const std::string& section, const std::string& key, long def) const;
  bool Has(const std::string& section, const std::string& key) const;

private:
    std::unique_ptr<INIReader> reader_;
};

// Parses a whole number: decimal, or hexadecimal after 0x (a leading 0 is still decimal), with an
// optional sign. False when text is not exactly such a number or does not fit.
bool ParseWholeNumber(const std::string& text, long& value);

// Full path of the running program file.
std::string ProgramPath();
// The program's folder: KALVERO_HOME when set and not empty, otherwise the folder of the program file.
std::string ProgramFolder();
bool FileExists(const std::string& path);

// An installed program lies in <prefix>/bin with its shared files in <prefix>/share/kalvero (the
// archives and a sample Game.ini); a program in a build folder has no such folder beside it.

// <prefix>/share/kalvero for the program file at program_path when that folder exists and the
// program's folder is named bin; empty otherwise. Only existence is looked at: nothing is written.
std::string InstalledDataFolder(const std::string& program_path);
// The folder Game.ini is read from: home (KALVERO_HOME) when not empty; for an installed program its
// installation's configuration folder, /etc/kalvero for a prefix named usr (a program in /usr/bin,
// or in <root>/usr/bin of an unpacked package) and <prefix>/etc/kalvero for any other prefix; else
// the program's own folder.
std::string GameIniFolder(const std::string& program_path, const std::string& home);

// The two above for the running program and the environment's KALVERO_HOME.
std::string DataFolder();
std::string ConfigFolder();

}  // namespace platform
