/*
 * Converts the desk, its results and the desk list to and from byte images. Each writer and its
 * reader go through the same fields in the same order, so a change to one needs the same change in
 * the other. Numbers and texts are brought into range as they are read, while an image that cannot
 * be made sense of gives no value at all. The two trainers' result records differ in layout but
 * not in size, which is why a record's content has to show whose it is.
 */
#include "desk/files/file_images.h"

#include <algorithm>
#include <cmath>
#include <functional>

#include "desk/files/desk_names.h"

namespace brindolet {
namespace {

constexpr int MAX_STORED_NAME = MAX_FILE_NAME + 1;
constexpr int RESERVED_FLAGS_SIZE = 14;
constexpr int SPARE_SIZE = 1;

constexpr int RESERVED_TEXT_SIZE = 99;

// What tells the two record layouts apart.
struct RecordTraits {
    int categories;
    // Where the colon of the time falls in the record. The extra byte after the category moves it
    // from 26 to 27 for number words.
    int time_colon_offset;
};
constexpr RecordTraits ARITHMETIC_RECORD{.categories = 5, .time_colon_offset = 26};
constexpr RecordTraits NUMBER_WORDS_RECORD{.categories = 2, .time_colon_offset = 27};

// A text of at most `length` characters, in a field that always ends with a zero.
void put_terminated_text(Bytes& out, const Text& text, int length) {
    put_text_field(out, text.first(length), length + 1);
}

Text read_terminated_text(ByteReader& in, int length) {
    // The whole field is consumed, but a text without its closing zero still loses its last
    // character, so it never exceeds `length`.
    return in.text_field(length + 1).first(length);
}

void put_parameter_set(Bytes& out, const ParameterSet& set) {
    for (const int value : set.values) put_u16(out, value);
    for (const Text& text : set.texts) put_terminated_text(out, text, VALUE_TEXT_LENGTH);
}

ParameterSet read_parameter_set(ByteReader& in, ParameterRows rows) {
    ParameterSet set;
    for (int& value : set.values) value = in.i16();
    for (Text& text : set.texts) text = read_terminated_text(in, VALUE_TEXT_LENGTH);
    // Clamping needs the whole set, since one end of a range is bounded by the other.
    return clamp_stored_set(set, rows);
}

// The present size of `bytes` decides how much is read, so it must be set beforehand.
void refill(ByteReader& in, Bytes& bytes) {
    const ByteView stored = in.take(static_cast<int>(bytes.size()));
    bytes.assign(stored.begin(), stored.end());
}

void put_record(Bytes& out, const ResultRecord& record, ResultLayout layout) {
    const bool arithmetic = layout == ResultLayout::arithmetic;
    put_terminated_text(out, record.name, MAX_PUPIL_NAME);
    put_u16(out, record.exercise_number);
    put_u16(out, record.place);
    put_u8(out, record.category);
    // This byte makes up for the fuse level, which takes one byte here and two in the arithmetic
    // record: both come to the same size.
    if (!arithmetic) put_zeros(out, 1);
    put_u16(out, record.right_answers);
    put_terminated_text(out, record.time_text, TIME_LENGTH);
    put_terminated_text(out, record.date_text, DATE_LENGTH);
    put_u16(out, record.wrong_answers);
    put_terminated_text(out, record.duration_text, DURATION_LENGTH);
    (arithmetic ? put_u16 : put_u8)(out, record.fuse_level);
    put_f32(out, record.mark);
    // The reader never steps over these bytes, because it is given one record at a time.
    put_zeros(out, RESERVED_TEXT_SIZE);
}

ResultRecord decode_record(ByteView image, ResultLayout layout) {
    const bool arithmetic = layout == ResultLayout::arithmetic;
    const RecordTraits traits = arithmetic ? ARITHMETIC_RECORD : NUMBER_WORDS_RECORD;
    ByteReader in(image);
    ResultRecord record;
    record.name = read_terminated_text(in, MAX_PUPIL_NAME);
    record.exercise_number = in.u16();
    record.place = in.u16();
    // A stored 0 becomes 1; a stored 9 becomes 5 for arithmetic and 2 for number words.
    record.category = std::clamp(in.u8(), 1, traits.categories);
    if (!arithmetic) in.skip(1);
    record.right_answers = in.u16();
    record.time_text = read_terminated_text(in, TIME_LENGTH);
    record.date_text = read_terminated_text(in, DATE_LENGTH);
    record.wrong_answers = in.u16();
    record.duration_text = read_terminated_text(in, DURATION_LENGTH);
    record.fuse_level = arithmetic ? in.u16() : in.u8();
    record.mark = in.f32();
    // A NaN has no place in an order, and the results are sorted by mark afterwards. Infinities
    // become 0 too.
    if (!std::isfinite(record.mark)) record.mark = 0;
    return record;
}

// Needs a whole record. Only a colon at exactly one of the two places is evidence: with one at 26
// and none at 27, the record is refused for number words. With both or neither, it passes as the
// expected layout.
bool has_other_layout(ByteView record, ResultLayout layout) {
    const bool arithmetic = record[ARITHMETIC_RECORD.time_colon_offset] == ':';
    const bool number_words = record[NUMBER_WORDS_RECORD.time_colon_offset] == ':';
    return arithmetic != number_words && arithmetic != (layout == ResultLayout::arithmetic);
}

}  // namespace

Bytes encode_desk_file(const DeskFile& file) {
    Bytes out;
    // The name is stored without padding, so its length shifts everything that follows.
    put_u16(out, file.name.length());
    put_text_field(out, file.name, file.name.length());
    put_parameter_set(out, file.parameters.settings);
    put_parameter_set(out, file.parameters.lengths);
    put_zeros(out, RESERVED_FLAGS_SIZE);
    put_bytes(out, file.choices.menus);
    put_u8(out, file.parameters.results_output);
    put_zeros(out, SPARE_SIZE);
    put_bytes(out, file.choices.levels);
    return out;
}

std::optional<DeskFile> decode_desk_file(ByteView image, const DeskFormat& format) {
    ByteReader in(image);
    const int name_length = in.u16();
    // Lengths from 1 to 13 pass, one more than the longest 8.3 name.
    if (name_length < 1 || name_length > MAX_STORED_NAME) return std::nullopt;

    // The choices in memory tell how many bytes the stored ones take.
    DeskFile file{.name = in.text_field(name_length), .choices = format.choices.encode()};
    file.parameters.settings = read_parameter_set(in, format.settings.rows);
    file.parameters.lengths = read_parameter_set(in, format.lengths.rows);
    in.skip(RESERVED_FLAGS_SIZE);
    refill(in, file.choices.menus);
    file.parameters.results_output = in.u8();
    in.skip(SPARE_SIZE);
    refill(in, file.choices.levels);
    // One check covers all the reads above, since nothing decoded leaves the function before it.
    if (!in.ok()) return std::nullopt;
    return file;
}

Bytes encode_results_file(const Results& results, ResultLayout layout) {
    Bytes out;
    put_u16(out, static_cast<int>(results.size()));
    for (const ResultRecord& record : results) put_record(out, record, layout);
    return out;
}

std::optional<Results> decode_results_file(ByteView image, ResultLayout layout) {
    ByteReader in(image);
    Results results;
    // Both the count and the bytes present limit the loop: a count of 10 before three and a half
    // records gives three. An empty image gives an empty list, not a refusal.
    for (int count = in.u16(); count > 0 && in.remaining() >= RESULT_RECORD_SIZE; --count) {
        const ByteView record = in.take(RESULT_RECORD_SIZE);
        // A single record of the other layout refuses the whole file.
        if (has_other_layout(record, layout)) return std::nullopt;
        results.push_back(decode_record(record, layout));
    }
    // Not the list's own sort, which would take minutes over the longest files.
    std::ranges::stable_sort(results, std::greater{}, &ResultRecord::mark);
    // The list is ranked by now, with equal marks in file order.
    keep_best_results(results);
    return results;
}

Bytes encode_desk_list_file(const Text& desk_name) {
    Bytes out;
    // Unlike the record texts, this field has no room for a zero after a name of full length.
    put_text_field(out, desk_name, MAX_FILE_NAME);
    return out;
}

Text decode_desk_list_file(ByteView image) {
    return ByteReader(image).text_field(MAX_FILE_NAME);
}

void put_flags(Bytes& out, std::span<const bool> flags) {
    for (const bool flag : flags) put_u8(out, flag ? 1 : 0);
}

void read_flags(ByteReader& in, std::span<bool> flags) {
    // Any byte but 0 counts as set, not just the 1 that is written.
    for (bool& flag : flags) flag = in.u8() != 0;
}

}  // namespace brindolet
