#pragma once
// File names as the programs build them ("\DANE\" + name under a folder,
// "FONT\" + name relative to the start folder) turned into Linux paths.
#include <string>
#include <string_view>
#include <vector>

namespace platform {

// "\" becomes "/"; a relative name is taken under the start folder.
// Each component that exists is matched without regard to case: an exact
// match first, else the first case-insensitive match in sorted order.
// Components that do not exist are kept as written.
std::string resolvePath(std::string_view name);

// A regular (non-directory) file of that name exists.
bool fileExists(std::string_view name);
// Any directory entry of that name exists (file, folder, anything).
bool entryExists(std::string_view name);
bool directoryExists(std::string_view name);
// Both names are existing folders and the same one: compared as folders
// (device and inode), not as texts, so a symbolic link, another mount path
// or another spelling of the folder counts as the same.
bool sameDirectory(std::string_view a, std::string_view b);

// The names of the entries of a folder ("." and ".." left out), in no
// particular order; none when the folder is missing.
std::vector<std::string> namesInFolder(std::string_view folder);

// The process's current directory as text, and changing it (IoError on failure).
std::string currentDir();
void setCurrentDir(std::string_view name);

// The folder the program was started from: its data tree, and the base of
// every relative name. Remembered once at program start, so whatever moves
// the process's current directory afterwards (a file dialog, a library)
// never moves the programs off their tree. Until it is remembered (tests,
// tools), the current directory of the moment.
std::string startFolder();
// Remembers the current directory of this moment as the start folder
// (none when it cannot be read).
void rememberStartFolder();
// Back to the current directory of the moment (a test's fresh folder).
void forgetStartFolder();

// Deletes a file; IoError on failure.
void removeFile(std::string_view name);
// Deletes a file and ignores any failure.
void removeFileQuietly(std::string_view name);

} // namespace platform
