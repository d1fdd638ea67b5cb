// The HTML view of the help and protocol pages: a text browser that navigates to our page files,
// tells its owner before each navigation and when a page is complete, never follows "app:"
// targets, shows page inputs as button-like links reported by element id, gives access to the
// elements of a page by id, and prints.
#pragma once

#include <QPageLayout>
#include <QPoint>
#include <QString>
#include <QTextBrowser>

#include <optional>
#include <string>

class QPrinter;

namespace plat {

// The view. Owners override the On... handlers (all do nothing by default). The page is kept as
// its source text; element operations work on that source and show the result at once.
class HtmlView : public QTextBrowser {
    Q_OBJECT
public:
    explicit HtmlView(QWidget* parent = nullptr);

    // Goes to a page: a file path, a "file:" URL, or a link target relative to the current page
    // ("#name" scrolls within it). OnBeforeNavigate may cancel it; an "app:" target is offered
    // to OnBeforeNavigate and then dropped, the page staying as it is. A missing file shows a
    // short error page. True when a page (or the error page) was shown.
    bool Navigate(const QString& target);
    // Shows a page given as HTML text, as if loaded from `location`.
    void LoadHtml(const QString& html, const QString& location = QString());
    // The file of the page shown (empty before the first page).
    QString LocationPath() const { return m_location; }
    // The page source as it stands after every element change.
    const QString& PageSource() const { return m_source; }

    // The attribute of the element with this id; nothing when there is no such element or it
    // has no such attribute.
    std::optional<QString> GetElementAttribute(const QString& id, const QString& name) const;
    bool HasElement(const QString& id) const;
    // The element's text: the content up to its end tag (an input's value). Plain text.
    std::optional<QString> GetElementText(const QString& id) const;
    // Replaces the element's content (an input's label) with `text`, escaped. False when the
    // page has no such element.
    bool SetElementText(const QString& id, const QString& text);
    // Sets an attribute of the element (added when missing). False without the element.
    bool SetElementAttribute(const QString& id, const QString& name, const QString& value);

    // Prints the page on `printer` as it is shown.
    void PrintTo(QPrinter& printer);
    // The print dialog and printing (false when cancelled), and the print preview window.
    bool Print(bool showDialog = true);
    void PrintPreview();
    // The page set-up dialog; the paper, orientation and margins chosen (false when cancelled)
    // hold for the view's later printing and preview.
    bool PageSetup();

    // The scheme of the links that stand for page inputs.
    static constexpr const char* inputScheme = "zemil-input";

protected:
    // Before every navigation, "app:" targets included; set cancel to stay on the page.
    virtual void OnBeforeNavigate(const QString& target, bool& cancel) {}
    // After a page was loaded and shown (element values already turned into text).
    virtual void OnDocumentComplete(const QString& path) {}
    // A click on a page input, and the context menu asked for over it.
    virtual void OnInputClick(const QString& id) {}
    virtual void OnInputContextMenu(const QString& id, const QPoint& globalPos) {}

    void contextMenuEvent(QContextMenuEvent* event) override;

private:
    void OnAnchorClicked(const QUrl& url);
    bool LoadFile(const QString& path, const QString& fragment);
    void ShowSource(bool keepScroll);
    void ShowValuesAsText();
    QString ResolvePath(const QString& target) const;

    // A printer with the page set-up's layout, when one was chosen.
    void ApplyPageLayout(QPrinter& printer) const;

    QString m_source;
    QString m_location;
    std::optional<QPageLayout> m_pageLayout;
};

}  // namespace plat
