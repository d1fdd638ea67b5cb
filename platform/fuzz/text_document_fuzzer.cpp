// Fuzz target of the report's import into the OpenDocument writer: any bytes as a composed page
// (cells inserted raw, as Fentrasp's and Gorlimb's pages have them), inserted twice into one
// document, the second after a page break, and the document written out.
#include "platform/office.h"

#include <QApplication>
#include <QDir>
#include <QTemporaryDir>

#include <cstddef>
#include <cstdint>
#include <fstream>
#include <string>

namespace {

// A folder of the process for the page and the document, in memory where the system has a
// memory file system: each input writes a document.
const QTemporaryDir& Folder()
{
    static int argc = 1;
    static char name[] = "text_document_fuzzer";
    static char* argv[] = {name, nullptr};
    static QApplication* application = new QApplication(argc, argv);
    static QTemporaryDir folder(QDir("/dev/shm").exists() ? "/dev/shm/zemil-document-fuzz-XXXXXX" : QString());
    (void)application;
    return folder;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const std::string page = Folder().filePath("page.html").toStdString();
    std::ofstream(page, std::ios::binary | std::ios::trunc).write(reinterpret_cast<const char*>(data), std::streamsize(size));
    plat::TextDocument document;
    document.InsertFile(page);
    document.InsertFile(page);
    std::string error;
    document.SaveAs(Folder().filePath("report.odt").toStdString(), error);
    return 0;
}
