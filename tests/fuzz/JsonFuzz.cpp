/*
 * Parses the input as JSON and walks the whole tree, checking that the accessors of each value
 * agree with one another.
 */
#include "Fuzz.h"
#include "app/platform/RankQuery.h"
#include "engine/data/Json.h"
#include "engine/data/JsonWriter.h"

using engine::Json;

namespace {

/// Puts every question to every value, whatever its type.
void question(const Json& value, std::vector<Json>& children) {
    require(!value.at(value.size()), "nothing lies past the end");
    require(!value.asInt() || value.asInt64() == *value.asInt(), "an int is an int64 too");
    require(!value.asInt64() || value.asDouble(), "a whole number is a number");
    // Writing the string out and parsing it again shows that the writer escapes whatever the
    // parser can yield.
    if (const auto text = value.asString()) {
        const std::string written = engine::JsonWriter().add("text", *text).text();
        require(Json::parse(written).has("text"), "what was read can be written");
    }
    for (const auto& [name, member] : value.members()) {
        require(value.has(name), "a member is found by its name");
        value.getBool(name);
        children.push_back(member);
    }
    for (const Json& element : value.elements()) children.push_back(element);
}

}  // namespace

void fuzz(std::string_view input) {
    std::string error;
    std::vector<Json> waiting{Json::parse(input, &error)};
    require(static_cast<bool>(waiting[0]) == error.empty(), "a text gives a value or a reason");
    // A list of waiting values replaces recursion, so deep nesting does not use up the call stack.
    while (!waiting.empty()) {
        // Copied before the pop, since `question` pushes to the same vector and may move its
        // storage.
        const Json value = waiting.back();
        waiting.pop_back();
        question(value, waiting);
    }
    // The reply reader gets the raw input too, and merely has to survive it.
    quorvane::rank::fromReply(std::string(input));
}
