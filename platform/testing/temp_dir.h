#pragma once
// Each test case runs in a fresh temporary folder as its current directory
// and start folder, because the programs build every file name from the
// start folder (the current directory until a program's start remembers it;
// a test that starts a program leaves none remembered for the next one).
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <string_view>

namespace testing_support {

class TempDir {
public:
    TempDir();
    ~TempDir();
    TempDir(const TempDir&) = delete;
    TempDir& operator=(const TempDir&) = delete;
    const std::string& path() const { return path_; }
    // Creates folders under the temporary folder ("DANE", "ADMINI", ...).
    void mkdirs(std::initializer_list<std::string_view> names) const;

private:
    std::string path_;
    std::string previous_;
};

// The folders of a data tree.
void makeDataTree(const std::string& root);

// Bytes of a file under the current directory ("" when missing).
std::string fileBytes(const std::string& linuxPath);
void writeBytes(const std::string& linuxPath, std::string_view bytes);

// Every regular file under `root` with its bytes, by path relative to it
// ("DANE/12_dan.dat"), so a test can compare a whole tree before and after.
std::map<std::string, std::string> treeFiles(const std::string& root);

// For the object's lifetime no file of this process grows past `bytes`: a
// write beyond fails part-way with "Disk full", as on a full disk (a file
// size limit, with its signal ignored).
class DiskFullAt {
public:
    explicit DiskFullAt(unsigned long long bytes);
    ~DiskFullAt();
    DiskFullAt(const DiskFullAt&) = delete;
    DiskFullAt& operator=(const DiskFullAt&) = delete;

private:
    unsigned long long previous_ = 0;
    void (*previous_handler_)(int) = nullptr;
};

class TempDirTest : public ::testing::Test {
protected:
    TempDir dir;
};

} // namespace testing_support
