/*
 * Sets the video registers, then reads and writes bytes that each cover eight pixels in four
 * planes. A read loads the latches, which the next write can copy or combine with new data. The
 * registers outlive each call: the full bit mask and the replace function are put back after use,
 * since write_planes sets neither.
 */
#include "toolkit/glyph_cells.h"

#include "platform/video.h"

namespace brindolet {
namespace {

using video::Function;
using video::WriteMode;

constexpr std::uint8_t ALL_PIXELS = 0xFF;

// Paints the cell's first line, then lets the latches copy it down.
void paint_cell_background(int byte_column, int top, Colour bg) {
    video::Registers& registers = video::registers();
    registers.mode = WriteMode::colour;
    registers.function = Function::replace;
    registers.bit_mask = ALL_PIXELS;
    registers.map_mask = video::ALL_PLANES;
    video::write_byte(byte_column, top, index_of(bg));

    registers.mode = WriteMode::latches;
    // This read fills the latches with the line just painted, so it must stand between that write
    // and the copies, which ignore the 0 they are given.
    video::read_byte(byte_column, top);
    for (int line = 1; line < CELL_HEIGHT; ++line) video::write_byte(byte_column, top + line, 0);
}

// The planes in which the colour has a 0 are forced to 0; the others take the 1s that are written.
void set_fg_write_registers(Colour fg) {
    video::Registers& registers = video::registers();
    registers.map_mask = video::ALL_PLANES;
    registers.mode = WriteMode::data;
    registers.function = Function::replace;
    registers.set_reset = 0;
    // Colour 4 gives 15 - 4 = 11, binary 1011: planes 0, 1 and 3 are forced to 0 and plane 2 takes
    // the 1s.
    registers.enable_set_reset = video::ALL_PLANES - index_of(fg);
}

}  // namespace

void draw_glyph_cell(int column, int row, Glyph glyph, Colour fg, Colour bg, bool opaque) {
    const int byte_column = column - 1;
    const int top = (row - 1) * CELL_HEIGHT;
    if (opaque) paint_cell_background(byte_column, top, bg);

    set_fg_write_registers(fg);
    for (int line = 0; line < CELL_HEIGHT; ++line) {
        // Where the glyph has a 0, the latched pixel is written back; without this read it would
        // come from another line.
        video::read_byte(byte_column, top + line);
        video::registers().bit_mask = glyph[line];
        video::write_byte(byte_column, top + line, ALL_PIXELS);
    }
    video::registers().bit_mask = ALL_PIXELS;
}

void invert_glyph_cell(int column, int row) {
    video::Registers& registers = video::registers();
    registers.mode = WriteMode::data;
    registers.bit_mask = ALL_PIXELS;
    // Every plane is fed 1s whatever byte is written, and the exclusive or flips each latched bit:
    // colour 6, 0110, becomes 9, 1001.
    registers.set_reset = video::ALL_PLANES;
    registers.enable_set_reset = video::ALL_PLANES;
    registers.function = Function::exclusive_or;
    for (int line = (row - 1) * CELL_HEIGHT; line < row * CELL_HEIGHT; ++line) {
        video::read_byte(column - 1, line);
        video::write_byte(column - 1, line, ALL_PIXELS);
    }
    registers.function = Function::replace;
}

void select_read_plane(int plane) {
    video::registers().mode = WriteMode::data;
    video::registers().read_map_select = plane;
}

void select_write_plane(int plane) {
    video::Registers& registers = video::registers();
    registers.mode = WriteMode::data;
    // Drawing a glyph or inverting a cell leaves set/reset enabled, which would override the bytes
    // to be written.
    registers.enable_set_reset = 0;
    registers.set_reset = 0;
    registers.map_mask = plane < video::PLANE_COUNT ? 1 << plane : video::ALL_PLANES;
}

// `bytes` must hold at least `block.size()` bytes: 2 bytes a line on 8 lines take 64, and plane 1
// starts at 16.
void read_planes(PlaneBlock block, std::span<std::uint8_t> bytes) {
    std::size_t next = 0;
    for (int plane = 0; plane < video::PLANE_COUNT; ++plane) {
        select_read_plane(plane);
        for (int line = block.top; line < block.top + block.lines; ++line) {
            for (int i = 0; i < block.bytes_per_line; ++i) {
                bytes[next++] = video::read_byte(block.byte_column + i, line);
            }
        }
    }
}

void write_planes(PlaneBlock block, std::span<const std::uint8_t> bytes) {
    std::size_t next = 0;
    for (int plane = 0; plane < video::PLANE_COUNT; ++plane) {
        select_write_plane(plane);
        for (int line = block.top; line < block.top + block.lines; ++line) {
            for (int i = 0; i < block.bytes_per_line; ++i) {
                video::write_byte(block.byte_column + i, line, bytes[next++]);
            }
        }
    }
    // Otherwise the mask would stay on plane 3, and invert_glyph_cell, which does not set it,
    // would flip that plane alone.
    select_write_plane(EVERY_PLANE);
}

}  // namespace brindolet
