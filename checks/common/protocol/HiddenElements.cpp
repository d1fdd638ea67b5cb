// Hidden elements of a page.
#include "HiddenElements.h"

#include <algorithm>
#include <cctype>
#include <string_view>

namespace {

// Elements that never hold content and have no end tag.
constexpr std::string_view kVoidElements[] = {"area", "base", "br", "col", "embed", "hr", "img", "input",
                                              "link", "meta", "param", "source", "track", "wbr"};

bool IsNameChar(char c) { return std::isalnum(static_cast<unsigned char>(c)) != 0; }

std::string Lower(std::string_view text)
{
    std::string lower(text);
    std::transform(lower.begin(), lower.end(), lower.begin(), [](unsigned char c) { return char(std::tolower(c)); });
    return lower;
}

// The end of the tag opened at `at` (just past its '>'), quoted values skipped; npos when the
// text ends first.
size_t TagEnd(const std::string& html, size_t at)
{
    char quote = 0;
    for (size_t i = at + 1; i < html.size(); ++i) {
        const char c = html[i];
        if (quote) {
            if (c == quote)
                quote = 0;
        } else if (c == '"' || c == '\'') {
            quote = c;
        } else if (c == '>') {
            return i + 1;
        }
    }
    return std::string::npos;
}

// Whether the tag's text carries a style with "display:none", blanks and case aside.
bool IsHiddenTag(std::string_view tag)
{
    std::string squeezed;
    for (char c : Lower(tag))
        if (!std::isspace(static_cast<unsigned char>(c)))
            squeezed += c;
    const size_t style = squeezed.find("style=");
    return style != std::string::npos && squeezed.find("display:none", style) != std::string::npos;
}

// The tag's name in lower case, empty for an end tag, a comment or a declaration.
std::string TagName(const std::string& html, size_t at)
{
    size_t end = at + 1;
    while (end < html.size() && IsNameChar(html[end]))
        ++end;
    return Lower(std::string_view(html).substr(at + 1, end - at - 1));
}

// The end of the element `name` whose start tag ends at `from`: just past its own end tag,
// elements of the same name inside it counted; npos when it is never closed.
size_t ElementEnd(const std::string& html, const std::string& name, size_t from)
{
    int depth = 1;
    for (size_t at = html.find('<', from); at != std::string::npos; at = html.find('<', at + 1)) {
        const bool closing = at + 1 < html.size() && html[at + 1] == '/';
        if (TagName(html, closing ? at + 1 : at) != name)
            continue;
        const size_t end = TagEnd(html, at);
        if (end == std::string::npos)
            return std::string::npos;
        if (!closing && html[end - 2] != '/')
            ++depth;
        else if (closing && --depth == 0)
            return end;
        at = end - 1;
    }
    return std::string::npos;
}

}  // namespace

std::string DropHiddenElements(const std::string& html)
{
    std::string shown;
    size_t copied = 0;
    for (size_t at = html.find('<'); at != std::string::npos; at = html.find('<', at)) {
        if (html.compare(at, 4, "<!--") == 0) {
            const size_t end = html.find("-->", at + 4);
            at = end == std::string::npos ? html.size() : end + 3;
            continue;
        }
        const std::string name = TagName(html, at);
        const size_t tagEnd = name.empty() ? std::string::npos : TagEnd(html, at);
        if (tagEnd == std::string::npos) {
            ++at;
            continue;
        }
        if (!IsHiddenTag(std::string_view(html).substr(at, tagEnd - at))) {
            at = tagEnd;
            continue;
        }
        const bool empty = html[tagEnd - 2] == '/' ||
                           std::find(std::begin(kVoidElements), std::end(kVoidElements), name) != std::end(kVoidElements);
        const size_t end = empty ? tagEnd : ElementEnd(html, name, tagEnd);
        shown.append(html, copied, at - copied);
        copied = end == std::string::npos ? html.size() : end;
        at = copied;
    }
    shown.append(html, copied, std::string::npos);
    return shown;
}
