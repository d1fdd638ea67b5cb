// Paths split into folder, file name and extension, the program's own folder, and a path
// shortened for display. A backslash separates folders, as in the paths the system keeps;
// on Linux a slash does too, so the program's own paths split the same way.
#pragma once

#include <functional>
#include <string>

class QFontMetrics;

namespace tessaprim {

// The part before the last separator (the whole path when there is none); a drive gets its
// backslash back: C:\file.txt and C: give C:\, and /file.txt gives /.
std::string StPath(std::string path);
// The part after the last separator (the whole path when there is none).
std::string StFileName(const std::string& path);
// StFileName without the text from its last '.'.
std::string StFileNameNoExt(const std::string& path);
// The text after the last '.' of the whole path (folders included); empty without a '.'.
std::string StExt(const std::string& path);

// The folder of the running program with its trailing separator.
std::string GetExePathName();

// True when `name` is a file name that stays inside the folder it is taken relative to: not
// empty, not absolute, no drive and no ".." component (either separator counts).
bool IsNameInsideFolder(const std::string& name);

// Width of a text as it would be drawn.
using TextWidth = std::function<int(const std::string&)>;
// The path with leading folders after the first replaced by "...\" until it is narrower than
// maxWidth; down to the last folder and the name, whatever its width.
std::string FormPath(const TextWidth& width, const char* path, int maxWidth);
// The same measured with the font a window draws in.
std::string FormPath(const QFontMetrics& metrics, const char* path, int maxWidth);

}  // namespace tessaprim
