/*
 * Runs four failure reasons through asSentence and compares the text that comes back.
 */
#include "desktop/window/MessageBox.h"

#include <gtest/gtest.h>

namespace quorvane::desktop {
namespace {

TEST(MessageBox, SaysAReasonAsASentence) {
    // A leading lower-case letter is raised; a capital, a slash or an empty text comes back as it
    // was.
    const std::pair<std::string, std::string> kReasons[] = {
        {"mend or remove the settings file /tmp/bad.json: a value is missing",
         "Mend or remove the settings file /tmp/bad.json: a value is missing"},
        {"Already a sentence", "Already a sentence"},
        {"/tmp/save is not a folder", "/tmp/save is not a folder"},
        {"", ""},
    };
    for (const auto& [reason, sentence] : kReasons) EXPECT_EQ(asSentence(reason), sentence);
}

}  // namespace
}  // namespace quorvane::desktop
