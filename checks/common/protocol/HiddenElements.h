// Elements of a page styled "display:none" taken out of its text: Qt's rich text, which shows
// the pages and builds the word-processor document, has no display property and would show them.
#pragma once

#include <string>

// The page without its hidden elements, each with everything inside it; an element that is
// never closed hides the rest of the page, as it does in a browser.
std::string DropHiddenElements(const std::string& html);
