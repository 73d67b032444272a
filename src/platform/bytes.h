// Writing and reading file images field by field, little-endian.
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

#include "platform/text.h"

namespace brindolet {

using Bytes = std::vector<std::uint8_t>;
using ByteView = std::span<const std::uint8_t>;

// Each appends the low bits of its value.
void put_u8(Bytes& out, int value);
void put_u16(Bytes& out, int value);
void put_f32(Bytes& out, float value);
void put_zeros(Bytes& out, int count);
void put_bytes(Bytes& out, ByteView bytes);
// Exactly `size` bytes: the text, cut if need be, then zeros.
void put_text_field(Bytes& out, const Text& text, int size);

// Reads never leave the image: past its end they give zeros and `ok` turns false.
class ByteReader {
public:
    explicit ByteReader(ByteView image) : rest_(image) {}

    int u8();
    int i8();
    int u16();
    int i16();
    float f32();
    // A field of `size` bytes, up to its first zero.
    Text text_field(int size);
    // The next `size` bytes, or as many as are left.
    ByteView take(int size);
    void skip(int size) { take(size); }

    std::size_t remaining() const { return rest_.size(); }
    bool ok() const { return ok_; }

private:
    ByteView rest_;
    bool ok_ = true;
};

}  // namespace brindolet
