// Fuzz target of the HTML view's page reading: any bytes as a help or protocol page file,
// loaded (its values shown as text), then the elements that the page names by id read and
// changed as the check programs do with their protocol cells.
#include "platform/htmlview.h"

#include <QApplication>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <cstddef>
#include <cstdint>
#include <fstream>

namespace {

// The ids the page names, at most `limit` of them, and one it does not.
QStringList IdsOf(const QString& page, int limit)
{
    static const QRegularExpression id(R"(id\s*=\s*["']?([^"'\s>]*))",
                                       QRegularExpression::CaseInsensitiveOption);
    QStringList ids{"T1"};
    for (auto match = id.globalMatch(page); match.hasNext() && ids.size() <= limit;)
        ids << match.next().captured(1);
    return ids;
}

plat::HtmlView& View()
{
    static int argc = 1;
    static char name[] = "html_page_fuzzer";
    static char* argv[] = {name, nullptr};
    static QApplication* application = new QApplication(argc, argv);
    static plat::HtmlView* view = new plat::HtmlView;
    (void)application;
    return *view;
}

// A page file in a private folder that goes with the process.
const QString& PagePath()
{
    static QTemporaryDir folder;
    static const QString path = folder.filePath("page.html");
    return path;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    plat::HtmlView& view = View();
    const QString& path = PagePath();
    std::ofstream(path.toStdString(), std::ios::binary | std::ios::trunc)
        .write(reinterpret_cast<const char*>(data), std::streamsize(size));
    view.Navigate(path);
    for (const QString& id : IdsOf(view.PageSource(), 4)) {
        view.HasElement(id);
        view.GetElementText(id);
        view.GetElementAttribute(id, "value");
        view.SetElementText(id, "1 < 2 & \"3\"");
        view.SetElementAttribute(id, "value", "0.775");
        view.SetElementAttribute(id, "class", "");
    }
    return 0;
}
