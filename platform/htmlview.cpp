// The HTML view: page source kept as text, elements found by id in it, inputs shown as links.
#include "platform/htmlview.h"

#include "platform/archive.h"
#include "platform/files.h"
#include "platform/text.h"

#include <QContextMenuEvent>
#include <QDir>
#include <QFileInfo>
#include <QPageSetupDialog>
#include <QPrintDialog>
#include <QPrintPreviewDialog>
#include <QPrinter>
#include <QScrollBar>
#include <QUrl>

#include <vector>

namespace plat {

namespace {


struct Attribute {
    QString name;   // lower case
    QString value;  // entities left as written
    // Offsets count from the start of the parsed string, so they hold only until that string is
    // edited.
    qsizetype start = 0, end = 0;  // the whole "name=value" in the source
};

// A start tag of the page source and, for an element with content, where that content ends.
struct Element {
    QString name;  // lower case
    qsizetype start = 0, end = 0;  // "<" to after ">"
    std::vector<Attribute> attributes;
    // Also stays -1 when the source has no matching end tag; callers check it before they use the
    // content range.
    qsizetype contentEnd = -1;  // start of the end tag; -1 for an element without one
    qsizetype closeEnd = -1;    // after the end tag

    const Attribute* Find(const QString& attribute) const
    {
        for (const Attribute& a : attributes)
            if (a.name == attribute)
                return &a;
        return nullptr;
    }
};

bool IsVoid(const QString& name)
{
    static const QStringList names{"input", "br", "img", "hr", "meta", "link", "area", "base",
                                   "col", "param"};
    return names.contains(name);
}

bool IsNameChar(QChar c) { return c.isLetterOrNumber() || c == '-' || c == '_' || c == ':'; }

// Reads the start tag that begins at `at` ('<'); false when it is not one.
bool ReadStartTag(const QString& s, qsizetype at, Element& e)
{
    qsizetype i = at + 1;
    const qsizetype n = s.size();
    // A letter must follow '<', which turns away end tags, comments and the doctype.
    if (i >= n || !s[i].isLetter())
        return false;
    qsizetype nameStart = i;
    while (i < n && IsNameChar(s[i]))
        ++i;
    e = Element{};
    e.name = s.mid(nameStart, i - nameStart).toLower();
    e.start = at;
    while (i < n) {
        // Skipping '/' here lets "<br/>" end just as "<br>" does.
        while (i < n && (s[i].isSpace() || s[i] == '/'))
            ++i;
        if (i >= n)
            return false;
        if (s[i] == '>') {
            e.end = i + 1;
            return true;
        }
        Attribute a;
        a.start = i;
        while (i < n && !s[i].isSpace() && s[i] != '=' && s[i] != '>' && s[i] != '/')
            ++i;
        a.name = s.mid(a.start, i - a.start).toLower();
        // Looks past spaces for '=' without moving i, so an attribute without a value ends right
        // after its name.
        qsizetype j = i;
        while (j < n && s[j].isSpace())
            ++j;
        if (j < n && s[j] == '=') {
            i = j + 1;
            while (i < n && s[i].isSpace())
                ++i;
            // A quoted value runs to the same quote character, so it may hold '>' and spaces. If
            // the quote is not closed, the tag is rejected.
            if (i < n && (s[i] == '"' || s[i] == '\'')) {
                const QChar quote = s[i];
                const qsizetype close = s.indexOf(quote, i + 1);
                if (close < 0)
                    return false;
                a.value = s.mid(i + 1, close - i - 1);
                i = close + 1;
            } else {
                const qsizetype valueStart = i;
                while (i < n && !s[i].isSpace() && s[i] != '>')
                    ++i;
                a.value = s.mid(valueStart, i - valueStart);
            }
        }
        a.end = i;
        if (a.name.isEmpty())
            ++i;  // a stray character
        else
            e.attributes.push_back(a);
    }
    return false;
}

// Finds the end tag that closes `e`, counting nested elements of the same name.
void FindEndTag(const QString& s, Element& e)
{
    if (IsVoid(e.name))
        return;
    // The depth starts at 1 for the element itself. In "<div>a<div>b</div>c</div>" the inner start
    // tag raises it to 2, the first end tag lowers it to 1, and the second brings it to 0 and
    // marks contentEnd.
    int depth = 1;
    qsizetype i = e.end;
    const QString open = "<" + e.name, close = "</" + e.name;
    while (i < s.size()) {
        const qsizetype lt = s.indexOf('<', i);
        if (lt < 0)
            return;
        // The name must end here, otherwise "<b" would also match "<body" and upset the depth.
        auto boundary = [&](qsizetype after) {
            return after >= s.size() || !IsNameChar(s[after]);
        };
        if (s.mid(lt, close.size()).compare(close, Qt::CaseInsensitive) == 0 &&
            boundary(lt + close.size())) {
            if (--depth == 0) {
                e.contentEnd = lt;
                const qsizetype gt = s.indexOf('>', lt);
                e.closeEnd = gt < 0 ? s.size() : gt + 1;
                return;
            }
        } else if (s.mid(lt, open.size()).compare(open, Qt::CaseInsensitive) == 0 &&
                   boundary(lt + open.size())) {
            ++depth;
        }
        i = lt + 1;
    }
}

// Calls `visit` for every start tag of the source in order; a true result stops the walk.
template <typename Visit>
void ForEachElement(const QString& s, Visit visit)
{
    // Tags inside comments are not visited, and an unclosed comment ends the walk. The visitor
    // gets an element whose contentEnd is still -1, since FindEndTag is left to FindById.
    qsizetype i = 0;
    while ((i = s.indexOf('<', i)) >= 0) {
        if (s.mid(i, 4) == "<!--") {
            const qsizetype end = s.indexOf("-->", i + 4);
            if (end < 0)
                return;
            i = end + 3;
            continue;
        }
        Element e;
        if (ReadStartTag(s, i, e)) {
            if (visit(e))
                return;
            // Goes on right after the start tag, not after the element, so nested elements are
            // visited too.
            i = e.end;
        } else {
            ++i;
        }
    }
}

std::optional<Element> FindById(const QString& s, const QString& id)
{
    // The first element in source order wins when an id is repeated. The id is compared
    // case-sensitively with the value as written, entities included.
    std::optional<Element> found;
    ForEachElement(s, [&](Element& e) {
        const Attribute* a = e.Find("id");
        if (!a || a->value != id)
            return false;
        FindEndTag(s, e);
        found = e;
        return true;
    });
    return found;
}

QString Unescape(const QString& html)
{
    // Going through a text document resolves entities and drops tags: "a &amp; <b>b</b>" becomes
    // "a & b".
    QTextDocument doc;
    doc.setHtml(html);
    return doc.toPlainText();
}

// The HTML the text browser is given: inputs become links of the input scheme.
QString Displayed(const QString& source)
{
    QString out;
    // End of the source already dealt with. Each input first flushes the text before it, then
    // moves this past the tag; a hidden input returns at that point and so vanishes from the
    // display.
    qsizetype copied = 0;
    ForEachElement(source, [&](Element& e) {
        if (e.name != "input")
            return false;
        out += source.mid(copied, e.start - copied);
        copied = e.end;
        const Attribute* type = e.Find("type");
        if (type && type->value.compare("hidden", Qt::CaseInsensitive) == 0)
            return false;
        const Attribute* id = e.Find("id");
        const Attribute* value = e.Find("value");
        // The value keeps its entities as written because it goes back into HTML.
        const QString label = value && !value->value.isEmpty() ? value->value : "&nbsp;";
        // The id is percent-encoded to survive inside a URL; OnAnchorClicked and contextMenuEvent
        // decode it again.
        out += QString("<a href=\"%1:%2\" style=\"color:#000000; background-color:#dcdcdc; "
                       "text-decoration:none\">&nbsp;%3&nbsp;</a>")
                   .arg(HtmlView::inputScheme, id ? QUrl::toPercentEncoding(id->value) : "",
                        label);
        return false;
    });
    out += source.mid(copied);
    return out;
}

QString Quoted(const QString& value)
{
    QString v = value;
    // '&' has to be replaced first, or the '&' of a new "&quot;" would be escaped a second time.
    v.replace('&', "&amp;").replace('"', "&quot;");
    return "\"" + v + "\"";
}

QString DecodePage(const QByteArray& bytes)
{
    // The encoding name is looked for in the first 1024 bytes only; a page that does not name it
    // there is read as UTF-8.
    const QByteArray head = bytes.left(1024).toLower();
    if (head.contains("windows-1251") || head.contains("cp1251"))
        return QString::fromStdString(FromCp1251(bytes.toStdString()));
    return QString::fromUtf8(bytes);
}

}  // namespace

HtmlView::HtmlView(QWidget* parent) : QTextBrowser(parent)
{
    // Keeps the browser from loading links itself; clicks arrive through anchorClicked, so
    // OnAnchorClicked decides what each one does.
    setOpenLinks(false);
    setOpenExternalLinks(false);
    connect(this, &QTextBrowser::anchorClicked, this, &HtmlView::OnAnchorClicked);
}

void HtmlView::OnAnchorClicked(const QUrl& url)
{
    if (url.scheme() == inputScheme) {
        OnInputClick(QUrl::fromPercentEncoding(url.path().toUtf8()));
        return;
    }
    Navigate(url.toString());
}

QString HtmlView::ResolvePath(const QString& target) const
{
    QString path = target;
    if (target.startsWith("file:", Qt::CaseInsensitive))
        path = QUrl(target).toLocalFile();
    path.replace('\\', '/');
    // A relative target is taken from the current page's folder: with "/doc/a.html" loaded,
    // "img\b.html" gives "/doc/img/b.html". With no location it stays relative.
    if (QFileInfo(path).isRelative() && !m_location.isEmpty())
        path = QFileInfo(m_location).absoluteDir().filePath(path);
    return QDir::cleanPath(path);
}

bool HtmlView::Navigate(const QString& target)
{
    bool cancel = false;
    // The hook sees every target before anything loads, "app:" ones included, and may cancel it.
    // "app:" targets stop here even when the hook does not cancel.
    OnBeforeNavigate(target, cancel);
    if (cancel || target.startsWith("app:", Qt::CaseInsensitive))
        return false;
    // An anchor alone scrolls within the page already shown, without reloading it.
    if (target.startsWith('#')) {
        scrollToAnchor(target.mid(1));
        return true;
    }
    QString path = target, fragment;
    const qsizetype hash = path.lastIndexOf('#');
    // The last '#' is the separator, so an earlier one stays in the path.
    if (hash > 0 && !path.startsWith("file:", Qt::CaseInsensitive)) {
        fragment = path.mid(hash + 1);
        path.truncate(hash);
    } else if (path.startsWith("file:", Qt::CaseInsensitive)) {
        // The fragment can stay in the URL text, as ResolvePath takes only the local file path
        // from it.
        fragment = QUrl(path).fragment();
    }
    return LoadFile(ResolvePath(path), fragment);
}

bool HtmlView::LoadFile(const QString& path, const QString& fragment)
{
    QByteArray page;
    // A file that cannot be read becomes an error page loaded under the same path, so the result
    // is still true and OnDocumentComplete still runs.
    try {
        const std::string bytes = ReadRegularFile(path.toStdString(), kMaxPageFile);
        page = QByteArray(bytes.data(), qsizetype(bytes.size()));
    } catch (const FileError& error) {
        const char* heading = error.cause() == FileError::fileNotFound ? "Страница не найдена"
            : error.cause() == FileError::invalidFile ? "Это не страница: не файл или слишком большой файл"
                                                      : "Страница не может быть прочитана";
        LoadHtml(QString("<html><body><h3>%1</h3><p>%2</p></body></html>")
                     .arg(heading, QDir::toNativeSeparators(path).toHtmlEscaped()),
                 path);
        return true;
    }
    LoadHtml(DecodePage(page), path);
    // Only after LoadHtml does the document contain the anchor to scroll to.
    if (!fragment.isEmpty())
        scrollToAnchor(fragment);
    return true;
}

void HtmlView::LoadHtml(const QString& html, const QString& location)
{
    m_source = html;
    // Set before ShowSource, which takes the search path from it. The values are written into the
    // source before it is shown, and OnDocumentComplete comes last so that it finds the finished
    // page.
    m_location = location;
    if (!location.isEmpty())
        document()->setMetaInformation(QTextDocument::DocumentUrl,
                                       QUrl::fromLocalFile(location).toString());
    ShowValuesAsText();
    ShowSource(false);
    OnDocumentComplete(location);
}

void HtmlView::ShowValuesAsText()
{
    // Values are gathered first and written afterwards, because each replacement shifts the
    // offsets behind it. That is also why FindById parses the changed source again for every cell.
    // For example, <td id="a" value="5">x</td> then shows 5 instead of x.
    std::vector<std::pair<QString, QString>> cells;
    ForEachElement(m_source, [&](Element& e) {
        const Attribute* id = e.Find("id");
        const Attribute* value = e.Find("value");
        if (id && value && !IsVoid(e.name))
            cells.emplace_back(id->value, Unescape(value->value));
        return false;
    });
    QString source = m_source;
    for (const auto& [id, value] : cells) {
        std::optional<Element> e = FindById(source, id);
        if (e && e->contentEnd >= 0)
            source.replace(e->end, e->contentEnd - e->end, value.toHtmlEscaped());
    }
    m_source = source;
}

void HtmlView::ShowSource(bool keepScroll)
{
    // Read before setHtml, which replaces the document and loses the position.
    const int scroll = verticalScrollBar()->value();
    if (!m_location.isEmpty())
        setSearchPaths({QFileInfo(m_location).absolutePath()});
    setHtml(Displayed(m_source));
    if (keepScroll)
        verticalScrollBar()->setValue(scroll);
}

bool HtmlView::HasElement(const QString& id) const { return FindById(m_source, id).has_value(); }

std::optional<QString> HtmlView::GetElementAttribute(const QString& id, const QString& name) const
{
    // No value means that the element or the attribute is missing; an attribute that is present
    // but empty gives an empty string.
    std::optional<Element> e = FindById(m_source, id);
    if (!e)
        return std::nullopt;
    const Attribute* a = e->Find(name.toLower());
    if (!a)
        return std::nullopt;
    return Unescape(a->value);
}

std::optional<QString> HtmlView::GetElementText(const QString& id) const
{
    std::optional<Element> e = FindById(m_source, id);
    if (!e)
        return std::nullopt;
    // An input has no content, so its value attribute serves as its text. Without that attribute
    // the result is an empty string, not "no element".
    if (e->name == "input") {
        const Attribute* a = e->Find("value");
        return a ? Unescape(a->value) : QString();
    }
    if (e->contentEnd < 0)
        return QString();
    return Unescape(m_source.mid(e->end, e->contentEnd - e->end));
}

bool HtmlView::SetElementText(const QString& id, const QString& text)
{
    std::optional<Element> e = FindById(m_source, id);
    if (!e)
        return false;
    if (e->name == "input")
        return SetElementAttribute(id, "value", text);
    // Without an end tag there is no content range to replace, so the source stays unchanged.
    if (e->contentEnd < 0)
        return false;
    // The text is escaped, so markup in it shows as plain characters. Child elements of the old
    // content are gone afterwards, and their ids are no longer found.
    m_source.replace(e->end, e->contentEnd - e->end, text.toHtmlEscaped());
    ShowSource(true);
    return true;
}

bool HtmlView::SetElementAttribute(const QString& id, const QString& name, const QString& value)
{
    std::optional<Element> e = FindById(m_source, id);
    if (!e)
        return false;
    const QString attribute = name.toLower() + "=" + Quoted(value);
    // Replaces the whole name=value span, so the old quoting does not matter and an attribute
    // without a value gains one.
    if (const Attribute* a = e->Find(name.toLower())) {
        m_source.replace(a->start, a->end - a->start, attribute);
    } else {
        // Index of the '>'; a '/' before it is stepped over. For <input id="a"/> the end is 15, so
        // this is 14 and then 13, and the new attribute lands in front of "/>".
        qsizetype at = e->end - 1;
        if (m_source[at - 1] == '/')
            --at;
        m_source.insert(at, " " + attribute);
    }
    ShowSource(true);
    return true;
}

void HtmlView::contextMenuEvent(QContextMenuEvent* event)
{
    // Inputs are displayed as links, so the anchor under the mouse tells which one was hit;
    // elsewhere the browser's own menu opens.
    const QUrl url(anchorAt(event->pos()));
    if (url.scheme() == inputScheme) {
        OnInputContextMenu(QUrl::fromPercentEncoding(url.path().toUtf8()), event->globalPos());
        event->accept();
        return;
    }
    QTextBrowser::contextMenuEvent(event);
}

void HtmlView::PrintTo(QPrinter& printer) { document()->print(&printer); }

void HtmlView::ApplyPageLayout(QPrinter& printer) const
{
    // Empty until a page setup has been accepted; until then the printer keeps its default layout.
    if (m_pageLayout)
        printer.setPageLayout(*m_pageLayout);
}

bool HtmlView::Print(bool showDialog)
{
    QPrinter printer(QPrinter::HighResolution);
    ApplyPageLayout(printer);
    if (showDialog) {
        QPrintDialog dialog(&printer, this);
        if (dialog.exec() != QDialog::Accepted)
            return false;
    }
    PrintTo(printer);
    return true;
}

void HtmlView::PrintPreview()
{
    QPrinter printer(QPrinter::HighResolution);
    ApplyPageLayout(printer);
    QPrintPreviewDialog preview(&printer, this);
    // The preview asks for the pages from within exec(), possibly several times, and gets them
    // from the same PrintTo as a real print.
    connect(&preview, &QPrintPreviewDialog::paintRequested, this,
            [this](QPrinter* printer) { PrintTo(*printer); });
    preview.exec();
}

bool HtmlView::PageSetup()
{
    QPrinter printer(QPrinter::HighResolution);
    ApplyPageLayout(printer);
    QPageSetupDialog dialog(&printer, this);
    if (dialog.exec() != QDialog::Accepted)
        return false;
    // Only an accepted dialog reaches this line; cancelling keeps the earlier layout. Print and
    // PrintPreview pick the new one up through ApplyPageLayout.
    m_pageLayout = printer.pageLayout();
    return true;
}

}  // namespace plat
