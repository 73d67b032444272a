/*
 * Writes wider values as their low part and then their high part, and reads them back in that
 * order. The reads all go through `take`, the one place that checks the end of the image and
 * clears `ok_`, which no later read sets again.
 */
#include "platform/bytes.h"

#include <algorithm>
#include <bit>

namespace brindolet {

void put_u8(Bytes& out, int value) {
    out.push_back(static_cast<std::uint8_t>(value));
}

void put_u16(Bytes& out, int value) {
    put_u8(out, value);
    put_u8(out, value >> 8);
}

void put_f32(Bytes& out, float value) {
    const auto bits = std::bit_cast<std::int32_t>(value);
    put_u16(out, bits);
    put_u16(out, bits >> 16);
}

void put_zeros(Bytes& out, int count) {
    out.resize(out.size() + std::max(count, 0));
}

void put_bytes(Bytes& out, ByteView bytes) {
    out.insert(out.end(), bytes.begin(), bytes.end());
}

void put_text_field(Bytes& out, const Text& text, int size) {
    for (const char character : text.first(size)) put_u8(out, character);
    // A text that fills the field gets no zero after it.
    put_zeros(out, size - text.length());
}

ByteView ByteReader::take(int size) {
    const std::size_t wanted = std::max(size, 0);
    // A short read still uses up what is left: 4 bytes wanted of 3 gives those 3.
    if (wanted > rest_.size()) ok_ = false;
    const ByteView taken = rest_.first(std::min(wanted, rest_.size()));
    rest_ = rest_.subspan(taken.size());
    return taken;
}

int ByteReader::u8() {
    const ByteView byte = take(1);
    return byte.empty() ? 0 : byte.front();
}

int ByteReader::i8() {
    return static_cast<std::int8_t>(u8());
}

int ByteReader::u16() {
    // The low byte is read in its own statement because the operands of | have no fixed order.
    const int low = u8();
    return low | u8() << 8;
}

int ByteReader::i16() {
    return static_cast<std::int16_t>(u16());
}

float ByteReader::f32() {
    const auto low = static_cast<std::uint32_t>(u16());
    return std::bit_cast<float>(low | static_cast<std::uint32_t>(u16()) << 16);
}

Text ByteReader::text_field(int size) {
    const ByteView field = take(size);
    // The whole field has been taken, so the next read starts after it, wherever the zero was.
    return Text::from_bytes(std::string(field.begin(), std::ranges::find(field, 0)));
}

}  // namespace brindolet
