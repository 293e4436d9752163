/*
 * Filesystem fixtures for tests. TempDir creates a unique folder, makes it the current directory
 * with no remembered start folder, and on destruction undoes both and deletes the tree. DiskFullAt
 * lowers the file size limit with SIGXFSZ ignored and restores both afterwards. The helpers build
 * data folders and read, write or snapshot whole files.
 */
#include "platform/testing/temp_dir.h"

#include <csignal>
#include "platform/paths.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <stdexcept>
#include <sys/resource.h>
#include <unistd.h>

namespace fs = std::filesystem;

namespace testing_support {

DiskFullAt::DiskFullAt(unsigned long long bytes)
{
    struct rlimit lim {};
    if (::getrlimit(RLIMIT_FSIZE, &lim) != 0)
        throw std::runtime_error("getrlimit failed");
    // Only the soft limit is changed; the hard limit stays as it was, so a byte count above it
    // makes setrlimit fail and throw.
    previous_ = lim.rlim_cur;
    // The default action of SIGXFSZ ends the process; while it is ignored, a write past the limit
    // fails or comes back short instead.
    previous_handler_ = std::signal(SIGXFSZ, SIG_IGN);
    lim.rlim_cur = bytes;
    if (::setrlimit(RLIMIT_FSIZE, &lim) != 0)
        throw std::runtime_error("setrlimit failed");
}

DiskFullAt::~DiskFullAt()
{
    struct rlimit lim {};
    ::getrlimit(RLIMIT_FSIZE, &lim);
    lim.rlim_cur = previous_;
    ::setrlimit(RLIMIT_FSIZE, &lim);
    std::signal(SIGXFSZ, previous_handler_);
}

TempDir::TempDir()
{
    previous_ = fs::current_path().string();
    // mkdtemp replaces the trailing XXXXXX in place with a unique suffix and creates the folder
    // readable only by its owner.
    std::string tmpl = (fs::temp_directory_path() / "tamsel-test-XXXXXX").string();
    if (!::mkdtemp(tmpl.data()))
        throw std::runtime_error("mkdtemp failed");
    path_ = tmpl;
    fs::current_path(path_);
    // Forgetting the start folder after the directory change makes the next lookup take the new
    // temporary folder.
    platform::forgetStartFolder();
}

TempDir::~TempDir()
{
    std::error_code ec;
    // The error_code overloads keep the destructor from throwing; if the earlier folder is gone,
    // the process stays where it is.
    fs::current_path(previous_, ec);
    platform::forgetStartFolder();
    // Tests may leave read-only folders behind; open them up before removal.
    for (auto it = fs::recursive_directory_iterator(path_, ec); !ec && it != fs::recursive_directory_iterator(); it.increment(ec))
        fs::permissions(it->path(), fs::perms::owner_all, fs::perm_options::add, ec);
    fs::remove_all(path_, ec);
}

void TempDir::mkdirs(std::initializer_list<std::string_view> names) const
{
    // create_directories also makes any missing parents and does not fail on a folder that already
    // exists, so a name "A/B" creates both.
    for (auto n : names)
        fs::create_directories(fs::path(path_) / n);
}

void makeDataTree(const std::string& root)
{
    for (const char* d : {"DANE", "ADMINI", "KOSZ", "OPISY", "OBRAZKI", "DOKUMENTY", "POMOC", "Koperty", "FONT"})
        fs::create_directories(fs::path(root) / d);
}

std::string fileBytes(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    // A missing or unreadable file gives the same empty string as an empty file.
    if (!in)
        return {};
    std::ostringstream ss;
    ss << in.rdbuf();
    return ss.str();
}

void writeBytes(const std::string& path, std::string_view bytes)
{
    // trunc drops the old contents first; if the file cannot be opened, the write fails silently.
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

std::map<std::string, std::string> treeFiles(const std::string& root)
{
    std::map<std::string, std::string> files;
    // The keys are relative paths in a sorted map, so two snapshots of the tree compare equal with
    // ==.
    for (const auto& e : std::filesystem::recursive_directory_iterator(root))
        if (e.is_regular_file())
            files[std::filesystem::relative(e.path(), root).string()] = fileBytes(e.path().string());
    return files;
}

} // namespace testing_support
