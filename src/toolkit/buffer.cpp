/*
 * Turns a failed allocation into an empty `Buffer` instead of an exception.
 */
#include "toolkit/buffer.h"

#include <new>

namespace brindolet {

Buffer alloc_or_null(std::size_t size) {
    Buffer buffer;
    buffer.data_.reset(new (std::nothrow) std::uint8_t[size]());
    buffer.size_ = size;
    return buffer;
}

}  // namespace brindolet
