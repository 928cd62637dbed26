/*
 * Loads an XML asset for the classes that override `readData`, and gives them readers for single
 * numbers and comma lists. Missing elements and elements without text both become an empty text,
 * so a single number reads as 0 and a list changes nothing.
 */
#include "app/XmlRes.h"

#include <tinyxml2.h>

#include <algorithm>

#include "app/Game.h"
#include "app/NumberText.h"
#include "engine/files/FileUtils.h"

namespace quorvane {

using tinyxml2::XMLElement;

namespace {

std::string_view textOf(const XMLElement* element) {
    const char* text = element ? element->GetText() : nullptr;
    return text ? text : "";
}

std::string_view childText(const XMLElement* parent, const char* name) {
    return textOf(parent ? parent->FirstChildElement(name) : nullptr);
}

float toFloat(std::string_view text) {
    return static_cast<float>(numbers::parseDouble(text).value_or(0));
}

template <class T, class Convert>
void readArray(const XMLElement* element, T* values, int count, Convert convert) {
    const auto pieces = split(textOf(element), ',');
    // `values` must have room for `count` entries. With a count of 4, the text "3,5" sets the
    // first two and leaves the other two.
    for (int i = 0; i < std::min(count, static_cast<int>(pieces.size())); ++i) values[i] = convert(pieces[i]);
}

}  // namespace

void XmlRes::loadXML(const char* path) {
    const auto& files = engine::FileUtils::getInstance();
    if (!files.exists(path)) return;
    const std::string text = files.readText(path);
    tinyxml2::XMLDocument document;
    const bool parsed = document.Parse(text.data(), text.size()) == tinyxml2::XML_SUCCESS;
    readData(parsed ? document.FirstChildElement("data") : nullptr);
}

long long XmlRes::getXMLLongLongValue(const XMLElement* parent, const char* name) {
    return numbers::toInt64(childText(parent, name));
}

float XmlRes::getXMLfloatValue(const XMLElement* parent, const char* name) {
    return toFloat(childText(parent, name));
}

void XmlRes::getXMLintArray(const XMLElement* element, int* values, int count) {
    readArray(element, values, count, numbers::toInt);
}

void XmlRes::getXMLlonglongArray(const XMLElement* element, long long* values, int count) {
    readArray(element, values, count, numbers::toInt64);
}

void XmlRes::getXMLfloatArray(const XMLElement* element, float* values, int count) {
    readArray(element, values, count, toFloat);
}

std::vector<std::string>& split(std::string_view text, char separator, std::vector<std::string>& pieces) {
    // The inner call returns a temporary, so its strings can be moved. Entries already in `pieces`
    // stay in front.
    std::ranges::move(split(text, separator), std::back_inserter(pieces));
    return pieces;
}

std::vector<std::string> split(std::string_view text, char separator) {
    auto pieces = Game::split(text, {&separator, 1});
    // Turns "a,b," into two pieces and an empty text into none. `back` needs at least one piece,
    // so this relies on `Game::split` returning one even for an empty text.
    if (pieces.back().empty()) pieces.pop_back();
    return pieces;
}

}  // namespace quorvane
