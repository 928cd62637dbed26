/*
 * Parses the input as XML and hands its root element, null if there is none, to both readers.
 */
#include <tinyxml2.h>

#include "Fuzz.h"
#include "kit/economy/RezirodiRes.h"

using namespace quorvane;

void fuzz(std::string_view input) {
    tinyxml2::XMLDocument document;
    document.Parse(input.data(), input.size());
    RezirodiRes().readData(document.RootElement());
    SampleRes().readData(document.RootElement());
}
