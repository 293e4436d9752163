#pragma once
// A buffer for the large sequential reads and writes of record files,
// aligned to a memory page. The kernel copies every block between the page
// cache and the buffer; on some processors (AMD EPYC here) that copy runs at
// half speed when the buffer begins 16 bytes past a 32-byte boundary, which
// is where malloc puts a large block. Aligned, a build or a rewrite copies
// at full speed whatever the allocator did before it.
#include <cstddef>
#include <memory>
#include <new>

namespace platform {

class BlockBuffer {
public:
    explicit BlockBuffer(std::size_t size)
        : data_(static_cast<std::byte*>(::operator new[](size == 0 ? 1 : size, kAlign))), size_(size)
    {
    }
    std::byte* data() { return data_.get(); }
    const std::byte* data() const { return data_.get(); }
    char* chars() { return reinterpret_cast<char*>(data_.get()); }
    std::size_t size() const { return size_; }

private:
    static constexpr std::align_val_t kAlign{4096};
    struct Free {
        void operator()(std::byte* p) const { ::operator delete[](p, kAlign); }
    };
    std::unique_ptr<std::byte[], Free> data_;
    std::size_t size_;
};

} // namespace platform
