// Text as the screen and the files hold it: code page 437, one byte for one character.
//
// Every `std::string` and every literal in the sources is UTF-8 and every `Text` is code page 437;
// the constructors below are the one place where the first becomes the second.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace brindolet {

// Empty for a character that the code page lacks.
std::optional<char> to_code_page(char32_t character);
char32_t from_code_page(char character);

class Text {
public:
    static constexpr std::size_t NPOS = std::string::npos;

    Text() = default;
    // Characters that the code page lacks are left out.
    Text(std::string_view utf8);
    Text(const char* utf8) : Text(std::string_view(utf8)) {}
    Text(const std::string& utf8) : Text(std::string_view(utf8)) {}

    // From bytes that are code page 437 already.
    static Text from_bytes(std::string_view bytes);
    static Text repeated(char character, int count);

    const std::string& bytes() const { return bytes_; }
    std::string& bytes() { return bytes_; }
    std::string to_utf8() const;

    int length() const { return static_cast<int>(bytes_.size()); }
    bool empty() const { return bytes_.empty(); }
    char operator[](int index) const { return bytes_[static_cast<std::size_t>(index)]; }
    char& operator[](int index) { return bytes_[static_cast<std::size_t>(index)]; }
    auto begin() const { return bytes_.begin(); }
    auto end() const { return bytes_.end(); }

    // The first `count` characters, and those from `start` on; both stop at the text's ends.
    Text first(int count) const;
    Text from(int start) const;
    bool starts_with(const Text& prefix) const { return bytes_.starts_with(prefix.bytes_); }
    bool contains(const Text& part) const { return bytes_.find(part.bytes_) != NPOS; }

    Text& operator+=(const Text& other);
    Text& operator+=(char character);
    friend Text operator+(Text left, const Text& right) { return left += right; }
    friend bool operator==(const Text& left, const Text& right) = default;

private:
    std::string bytes_;
};

// ASCII letters only: accented letters stay as they are.
char upper_case(char character);
char lower_case(char character);
Text upper_case(Text text);
Text lower_case(Text text);
bool equal_ignoring_case(const Text& left, const Text& right);

}  // namespace brindolet
