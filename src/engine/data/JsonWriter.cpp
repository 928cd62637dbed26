/*
 * Joins objects, escapes texts and writes fractional numbers for the writer. Members are held as
 * text without the outer braces, so a comma is enough to join two objects.
 */
#include "engine/data/JsonWriter.h"

#include <fmt/core.h>
#include <rapidjson/encodings.h>
#include <rapidjson/memorystream.h>

#include <cmath>

namespace engine {

JsonWriter& JsonWriter::merge(const JsonWriter& other) {
    if (!members_.empty() && !other.members_.empty()) members_ += ',';
    // Keys are not compared, so one that both objects have appears twice.
    members_ += other.members_;
    return *this;
}

void JsonWriter::write(std::string_view text) {
    members_ += '"';
    while (!text.empty()) {
        rapidjson::MemoryStream bytes(text.data(), text.size());
        unsigned character = 0;
        const bool wellFormed = rapidjson::UTF8<>::Decode(bytes, &character);
        // Only one byte is passed over after a failure, so that decoding can pick up again at the
        // very next one.
        const std::size_t length = wellFormed ? bytes.Tell() : 1;
        if (!wellFormed) {
            members_ += "\\ufffd";
        } else if (character < ' ') {
            members_ += fmt::format("\\u{:04x}", character);
        } else {
            if (character == '"' || character == '\\') members_ += '\\';
            members_ += text.substr(0, length);
        }
        text.remove_prefix(length);
    }
    members_ += '"';
}

void JsonWriter::write(double number) {
    members_ += std::isfinite(number) ? fmt::format("{}", number) : "null";
}

// Apart from the double version for the sake of short digits: 0.1f is written as 0.1, but widened
// first it would be 0.10000000149011612.
void JsonWriter::write(float number) {
    members_ += std::isfinite(number) ? fmt::format("{}", number) : "null";
}

}  // namespace engine
