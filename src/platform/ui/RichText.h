#pragma once
#include <string>
#include <string_view>

namespace platform {

// The text component's markup as a person reads it: the tags it draws as styles (<size=16>,
// <color=green>, <b>, <i>, ...) are dropped with their closing tags, <br> is a line break and the
// entities (&nbsp;, &amp;, &lt;, &gt;, &quot;, &apos;, &#N; and &#xN;) are the characters they
// stand for. Anything else that looks like a tag or an entity is text and stays as written,
// as the component draws it.
class RichText {
public:
    static std::string Plain(std::string_view markup);
    // Whether text holds a tag the component would draw as a style.
    static bool HasMarkup(std::string_view text);
};

} // namespace platform
