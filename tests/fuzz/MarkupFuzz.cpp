/*
 * Runs the input through UTF-8 decoding, markup parsing and text formatting.
 */
#include "Fuzz.h"
#include "app/TextFormat.h"
#include "engine/text/Utf8.h"
#include "kit/widgets/Markup.h"

using namespace quorvane;
namespace utf8 = engine::utf8;

/// The input is a translated text: UTF-8 with marks and printf fields in it.
void fuzz(std::string_view input) {
    const std::u32string letters = utf8::decode(input);
    // Only strictly valid input has to come back byte for byte, as the lenient decoding accepts
    // malformed bytes too.
    if (utf8::decodeStrictly(input)) require(utf8::encode(letters) == input, "UTF-8 comes back whole");

    const Markup markup = Markup::parse(letters);
    if (markup.text) require((*markup.text == letters) == markup.runs.empty(), "only marks are taken out");
    for (const TagRun& run : markup.runs)
        require(run.start >= 0 && run.end >= 0 && run.end <= std::ssize(letters), "a run stays within the input");

    // The fields in the input need not match these arguments in number or type.
    formatText(input, "Pipa", 7, 0.5);
    formatText(input, INT64_MIN, INT32_MIN);
}
