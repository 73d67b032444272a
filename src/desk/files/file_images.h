// The bytes of the desk file, of the results file and of the desk list file.
// Decoding trusts nothing: what it gives can be shown and used as it is.
#pragma once

#include <cstddef>
#include <optional>

#include "desk/desk_format.h"
#include "desk/parameters.h"
#include "desk/results.h"
#include "platform/bytes.h"

namespace brindolet {

constexpr int RESULT_RECORD_SIZE = 152;
// No more than this is read of any of the three files: a count and the most records it can
// announce.
constexpr std::size_t LARGEST_FILE_IMAGE = 2 + std::size_t{0xFFFF} * RESULT_RECORD_SIZE;

struct DeskFile {
    Text name;
    DeskParameters parameters;
    StoredChoices choices;
};

Bytes encode_desk_file(const DeskFile& file);
// Empty when the image is cut short or its name has an impossible length.
std::optional<DeskFile> decode_desk_file(ByteView image, const DeskFormat& format);

Bytes encode_results_file(const Results& results, ResultLayout layout);
// The best of the image's whole records, ranked. Empty when they are the other trainer's.
std::optional<Results> decode_results_file(ByteView image, ResultLayout layout);

Bytes encode_desk_list_file(const Text& desk_name);
Text decode_desk_list_file(ByteView image);

// For the trainers' choices, where a flag is a byte.
void put_flags(Bytes& out, std::span<const bool> flags);
void read_flags(ByteReader& in, std::span<bool> flags);

}  // namespace brindolet
