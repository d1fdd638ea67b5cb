// Office work as the system's programs do it, without an office application: a spreadsheet
// workbook (Office Open XML) opened as a copy of a template, its worksheets and cells reached
// through dispatch objects by the property names automation gives them ("Worksheets", "Range",
// "Value", "Select") and saved as a new file; and a word-processor document made of HTML pages,
// written as OpenDocument text and shown in the desktop's application for it.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

class QObject;
class QTextDocument;

namespace plat {

using HRESULT = int32_t;
constexpr HRESULT S_OK = 0;
constexpr HRESULT E_FAIL = static_cast<HRESULT>(0x80004005);
constexpr HRESULT E_POINTER = static_cast<HRESULT>(0x80004003);
constexpr HRESULT E_INVALIDARG = static_cast<HRESULT>(0x80070057);
constexpr HRESULT DISP_E_MEMBERNOTFOUND = static_cast<HRESULT>(0x80020003);
constexpr HRESULT DISP_E_TYPEMISMATCH = static_cast<HRESULT>(0x80020005);
constexpr HRESULT DISP_E_BADINDEX = static_cast<HRESULT>(0x8002000B);
inline bool SUCCEEDED(HRESULT result) { return result >= 0; }
inline bool FAILED(HRESULT result) { return result < 0; }

class IDispatch;

enum VARTYPE : uint16_t { VT_EMPTY = 0, VT_I2 = 2, VT_R8 = 5, VT_BSTR = 8, VT_DISPATCH = 9 };

// An automation value: empty, a 16-bit integer, a double, a string or a dispatch object.
struct VARIANT {
    VARTYPE vt = VT_EMPTY;
    int16_t iVal = 0;
    double dblVal = 0;
    std::string bstrVal;
    std::shared_ptr<IDispatch> pdispVal;
};

inline void VariantInit(VARIANT* value) { *value = VARIANT(); }

// An object reached by automation: properties got and put by name, methods invoked by name.
// What an object does not have is DISP_E_MEMBERNOTFOUND.
class IDispatch : public std::enable_shared_from_this<IDispatch> {
public:
    virtual ~IDispatch() = default;
    virtual HRESULT GetProperty(const std::string& name, const VARIANT& argument, VARIANT* result);
    virtual HRESULT PutProperty(const std::string& name, const VARIANT& value);
    virtual HRESULT Invoke(const std::string& method);
};

class SpreadsheetBook;

// An object of the workbook writer: "Select" is accepted and changes nothing, as no application
// is shown.
class SpreadsheetObject : public IDispatch {
public:
    HRESULT Invoke(const std::string& method) override;
};

// A workbook: "Worksheets" with a 16-bit index from 1 in the workbook's order gives a worksheet,
// whose "Range" with an A1 address of one cell gives a range, whose "Value" put with a string or
// a double sets the cell. Writes stay in memory until SaveAs.
class Workbook : public SpreadsheetObject {
public:
    // A copy of the workbook file in memory; nullptr with the reason in `error` when the file
    // cannot be read or is no workbook.
    static std::shared_ptr<Workbook> Open(const std::string& path, std::string& error);
    // The same from the bytes of a file.
    static std::shared_ptr<Workbook> FromBytes(const std::string& bytes, std::string& error);
    ~Workbook() override;

    HRESULT GetProperty(const std::string& name, const VARIANT& argument, VARIANT* result) override;

    int SheetCount() const;
    // The workbook written whole to `path` (a temporary file beside it, then renamed over it);
    // false with the reason in `error`, the target left as it was.
    bool SaveAs(const std::string& path, std::string& error) const;
    // The bytes of the workbook as SaveAs writes them; empty with the reason on failure.
    std::string Bytes(std::string& error) const;
    // The reason the last failed call gave.
    const std::string& LastError() const;

private:
    explicit Workbook(std::unique_ptr<SpreadsheetBook> book);
    std::shared_ptr<SpreadsheetBook> m_book;
};

// A document of HTML pages one after another, each after the first on a new page. Pictures are
// found beside the first page inserted.
class TextDocument {
public:
    TextDocument();
    ~TextDocument();
    TextDocument(const TextDocument&) = delete;
    TextDocument& operator=(const TextDocument&) = delete;

    // Appends the HTML page in the file (UTF-8); false when it cannot be read.
    bool InsertFile(const std::string& path);
    int PageCount() const { return m_pages; }
    // The document written whole to `path` as OpenDocument text; false with the reason, the
    // target left as it was.
    bool SaveAs(const std::string& path, std::string& error) const;
    // Opens a file with the handler of "file" URLs set below, else with the desktop's
    // application for its type (its opener's output dropped); false when there is none, and
    // nothing was started.
    static bool OpenWithDesktop(const std::string& path);
    // The handler of "file" URLs (QDesktopServices::setUrlHandler) while it is set.
    static void SetFileHandler(QObject* receiver, const char* method);
    static void UnsetFileHandler();

private:
    std::unique_ptr<QTextDocument> m_document;
    int m_pages = 0;
};

}  // namespace plat
