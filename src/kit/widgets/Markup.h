#pragma once

#include <optional>
#include <string>
#include <vector>

namespace quorvane {

/// A named stretch of a text, in code points; `end` is the first that is not in it.
struct TagRun {
    std::string name;
    int start = 0, end = 0;

    bool operator==(const TagRun&) const = default;
};

/// A text whose stretches are marked as in `Hello {tag="red"}World{/tag}!`, taken apart.
/// Marks are not meant to nest: the outer run ends at the first closing mark and counts the inner marks as letters.
struct Markup {
    static Markup parse(std::u32string letters);

    /// Without the marks. Nothing when a mark is left open; the runs before that one stand.
    std::optional<std::u32string> text;
    std::vector<TagRun> runs;
};

}  // namespace quorvane
