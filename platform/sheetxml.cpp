// The sheet is read with Qt's stream reader over its UTF-16 form, whose character offsets mark
// where each tag starts and ends; the edit is one replacement of a span of that text.
#include "platform/sheetxml.h"

#include <QXmlStreamReader>

#include <charconv>
#include <cmath>

namespace plat {

namespace {

// Excel's own limits: the last column is XFD, 24 * 676 + 6 * 26 + 4 = 16384.
constexpr int kMaxColumn = 16384;
constexpr int kMaxRow = 1048576;

// A half-open range of UTF-16 offsets and the text to put in its place; from == to inserts without
// removing anything.
struct Span {
    qsizetype from = 0;
    qsizetype to = 0;
    QString text;
};

// Quotes stay as they are, since the result is placed only in element content. A character outside
// the BMP passes as its two surrogates, both well above 0x20.
QString Escaped(const std::string& text)
{
    QString out;
    for (QChar c : QString::fromUtf8(text)) {
        if (c == u'&')
            out += QStringLiteral("&amp;");
        else if (c == u'<')
            out += QStringLiteral("&lt;");
        else if (c == u'>')
            out += QStringLiteral("&gt;");
        else if (c.unicode() >= 0x20 || c == u'\t' || c == u'\n' || c == u'\r')
            out += c;  // other control characters cannot stand in XML
    }
    return out;
}

// to_chars ignores the locale and gives the shortest text that reads back as the same double, at
// most 24 characters, so the buffer cannot run out. SetSheetCell has already refused infinities
// and NaN, which would come out as words.
QString NumberText(double number)
{
    char buffer[32];
    auto result = std::to_chars(buffer, buffer + sizeof buffer, number);
    return QString::fromLatin1(buffer, result.ptr - buffer);
}

// The prefix goes on each element name so that the cell stays in the sheet's namespace: with "x:"
// it is written as x:c holding x:v.
QString CellXml(const QString& prefix, CellAddress address, const QString& style, const CellValue& value)
{
    QString head = u'<' + prefix + QStringLiteral("c r=\"") + QString::fromStdString(CellName(address)) + u'"';
    if (!style.isEmpty())
        head += QStringLiteral(" s=\"") + style + u'"';
    if (!value.isText)
        return head + QStringLiteral("><") + prefix + QStringLiteral("v>") + NumberText(value.number) + QStringLiteral("</") + prefix + QStringLiteral("v></") + prefix + QStringLiteral("c>");
    // Text goes inline in the cell, so no shared string table has to change; xml:space keeps
    // leading and trailing blanks.
    return head + QStringLiteral(" t=\"inlineStr\"><") + prefix + QStringLiteral("is><") + prefix + QStringLiteral("t xml:space=\"preserve\">")
        + Escaped(value.text) + QStringLiteral("</") + prefix + QStringLiteral("t></") + prefix + QStringLiteral("is></") + prefix + QStringLiteral("c>");
}

// The walk over the sheet: finds the one span to replace for the cell.
class CellEditor {
public:
    // The text and the value are held by reference and must outlive the editor.
    CellEditor(const QString& xml, CellAddress address, const CellValue& value)
        : m_xml(xml), m_reader(xml), m_address(address), m_value(value) {}

    bool Find(Span& edit, std::string& error);

private:
    void OnStart(qsizetype tokenStart);
    void OnEnd(qsizetype tokenStart, bool empty);
    // Where the tag read from `offset` on begins: the reader may have taken its '<' with the
    // text before it.
    qsizetype TagStart(qsizetype offset) const;
    int Number(const char* attribute, bool column, int implicit);
    QString Prefix() const;
    QString Cell(const QString& style = {}) const { return CellXml(Prefix(), m_address, style, m_value); }
    // An element written as <x .../> turned into <x ...>inner</x>.
    void Fill(qsizetype from, qsizetype to, const QString& inner);
    void Decide(qsizetype from, qsizetype to, const QString& text);

    const QString& m_xml;
    QXmlStreamReader m_reader;
    CellAddress m_address;
    const CellValue& m_value;
    int m_depth = 0;
    bool m_inSheetData = false;
    bool m_sheetDataSeen = false;
    bool m_inTargetRow = false;
    // Starting at 0 makes a first row without a number row 1.
    int m_lastRow = 0;
    int m_lastColumn = 0;
    // Set when sheetData opens and used if that element proves empty; rows and cells keep their
    // starts in the next two fields.
    qsizetype m_elementStart = 0;  // of the sheetData, row or cell now open
    qsizetype m_rowStart = 0;
    qsizetype m_cellStart = 0;
    QString m_cellStyle;
    bool m_inTargetCell = false;
    bool m_decided = false;
    // Once set it stays set, and Find then fails even if a place for the cell was found.
    bool m_badNumber = false;
    Span m_edit;
};

QString CellEditor::Prefix() const
{
    QStringView prefix = m_reader.prefix();
    return prefix.isEmpty() ? QString() : prefix.toString() + u':';
}

// A missing attribute means the position after the previous row or cell, passed in as implicit.
// For a cell only the column of its address counts; an unreadable address gives 0 and marks the
// sheet as bad.
int CellEditor::Number(const char* attribute, bool column, int implicit)
{
    QStringView value = m_reader.attributes().value(QLatin1StringView(attribute));
    if (value.isNull())
        return implicit;
    if (column) {
        std::optional<CellAddress> address = ParseCellAddress(value.toString().toStdString());
        if (!address)
            m_badNumber = true;
        return address ? address->column : 0;
    }
    bool ok = false;
    int number = value.toInt(&ok);
    if (!ok || number < 1 || number > kMaxRow)
        m_badNumber = true;
    return number;
}

// The first decision wins. Later rows, later cells and the closing tags call this again after the
// place is settled, and those calls must change nothing.
void CellEditor::Decide(qsizetype from, qsizetype to, const QString& text)
{
    if (!m_decided)
        m_edit = Span{from, to, text};
    m_decided = true;
}

// The tag keeps its attributes: an empty row tag with r="5" loses its closing "/>", then gets ">",
// the inner text and an end tag with the same prefixed name.
void CellEditor::Fill(qsizetype from, qsizetype to, const QString& inner)
{
    QString tag = m_xml.mid(from, to - from);
    const QString name = Prefix() + m_reader.name().toString();
    tag.chop(tag.endsWith(QStringLiteral("/>")) ? 2 : 0);
    Decide(from, to, tag + u'>' + inner + QStringLiteral("</") + name + u'>');
}

void CellEditor::OnStart(qsizetype tokenStart)
{
    // Depth counts open elements: worksheet is 1, sheetData 2, row 3 and c 4, so equal names
    // nested elsewhere are not taken for these.
    ++m_depth;
    const QStringView name = m_reader.name();
    if (m_depth == 2 && name == QStringLiteral("sheetData") && !m_sheetDataSeen) {
        m_inSheetData = m_sheetDataSeen = true;
        m_elementStart = tokenStart;
    } else if (m_inSheetData && m_depth == 3 && name == QStringLiteral("row")) {
        const int row = Number("r", false, m_lastRow + 1);
        // Numbers must rise strictly, because the first larger one is taken as proof that the
        // target is absent. With rows 1 and 3 and target 2, the new row goes in just before row 3.
        if (row <= m_lastRow)
            m_badNumber = true;
        m_lastRow = row;
        m_lastColumn = 0;
        m_rowStart = tokenStart;
        m_inTargetRow = row == m_address.row;
        if (row > m_address.row)
            Decide(tokenStart, tokenStart, u'<' + Prefix() + QStringLiteral("row r=\"") + QString::number(m_address.row) + QStringLiteral("\">")
                                               + Cell() + QStringLiteral("</") + Prefix() + QStringLiteral("row>"));
    } else if (m_inTargetRow && m_depth == 4 && name == QStringLiteral("c")) {
        const int column = Number("r", true, m_lastColumn + 1);
        if (column <= m_lastColumn)
            m_badNumber = true;
        m_lastColumn = column;
        m_cellStart = tokenStart;
        m_inTargetCell = column == m_address.column;
        // Kept so that a replaced cell retains its style; a newly inserted cell gets none.
        m_cellStyle = m_reader.attributes().value(QStringLiteral("s")).toString();
        if (column > m_address.column)
            Decide(tokenStart, tokenStart, Cell());
    }
}

// The offset may fall on the '<', just behind it, or before it; the three steps try these in that
// order.
qsizetype CellEditor::TagStart(qsizetype offset) const
{
    if (offset < m_xml.size() && m_xml[offset] == u'<')
        return offset;
    if (offset > 0 && m_xml[offset - 1] == u'<')
        return offset - 1;
    const qsizetype next = m_xml.indexOf(u'<', offset);
    return next < 0 ? offset : next;
}

// Runs while m_depth still counts the closing element, so the depths match those in OnStart; the
// decrement must come last.
void CellEditor::OnEnd(qsizetype tokenStart, bool empty)
{
    const qsizetype end = m_reader.characterOffset();
    if (m_inTargetCell && m_depth == 4) {
        // The whole old cell is replaced, any formula and type included; only its style is carried
        // over.
        Decide(m_cellStart, end, Cell(m_cellStyle));
        m_inTargetCell = false;
    } else if (m_inTargetRow && m_depth == 3) {
        if (empty)
            Fill(m_rowStart, end, Cell());
        else
            Decide(tokenStart, tokenStart, Cell());
        m_inTargetRow = false;
    } else if (m_inSheetData && m_depth == 2) {
        // Takes effect only when no row reached the target's number; the new row then becomes the
        // last one.
        const QString row = u'<' + Prefix() + QStringLiteral("row r=\"") + QString::number(m_address.row) + QStringLiteral("\">") + Cell()
            + QStringLiteral("</") + Prefix() + QStringLiteral("row>");
        if (empty)
            Fill(m_elementStart, end, row);
        else
            Decide(tokenStart, tokenStart, row);
        m_inSheetData = false;
    }
    --m_depth;
}

bool CellEditor::Find(Span& edit, std::string& error)
{
    // The walk goes on to the end of the text after the decision, so that broken XML or a bad row
    // number further down still refuses the edit.
    while (!m_reader.atEnd()) {
        // Taken before readNext, this is where the coming token starts. For an empty element the
        // end token consumes no text, so the offset stays equal, which is how OnEnd learns of it.
        const qsizetype tokenStart = m_reader.characterOffset();
        const QXmlStreamReader::TokenType token = m_reader.readNext();
        if (token == QXmlStreamReader::StartElement)
            OnStart(TagStart(tokenStart));
        else if (token == QXmlStreamReader::EndElement)  // <x/>: the end comes with the start tag
            OnEnd(TagStart(tokenStart), tokenStart == m_reader.characterOffset());
        // Depth 1 at a start tag means the root element; with another root, sheetData was never
        // seen and the check below reports it.
        if (m_depth == 1 && token == QXmlStreamReader::StartElement && m_reader.name() != QStringLiteral("worksheet"))
            break;
    }
    if (m_reader.hasError()) {
        error = "лист не читается: " + m_reader.errorString().toStdString() + " (строка "
            + std::to_string(m_reader.lineNumber()) + ")";
        return false;
    }
    if (m_badNumber || !m_sheetDataSeen || !m_decided) {
        error = m_badNumber ? "в листе неверный номер строки или ячейки" : "это не лист книги";
        return false;
    }
    edit = m_edit;
    return true;
}

}  // namespace

// Accepts "B3", "b3" and "$B$3". Letters count in base 26 without a zero: "AA" is 1 * 26 + 1 = 27.
std::optional<CellAddress> ParseCellAddress(std::string_view a1)
{
    size_t i = 0;
    auto skipDollar = [&] {
        if (i < a1.size() && a1[i] == '$')
            ++i;
    };
    skipDollar();
    CellAddress address;
    for (; i < a1.size() && ((a1[i] >= 'A' && a1[i] <= 'Z') || (a1[i] >= 'a' && a1[i] <= 'z')); ++i) {
        address.column = address.column * 26 + ((a1[i] & ~0x20) - 'A' + 1);
        // Testing inside the loop stops long input before the int can overflow; the row loop does
        // the same.
        if (address.column > kMaxColumn)
            return std::nullopt;
    }
    skipDollar();
    // Refuses a missing column, a missing row and a row with a leading zero, such as "A01".
    if (address.column == 0 || i == a1.size() || a1[i] == '0')
        return std::nullopt;
    for (; i < a1.size() && a1[i] >= '0' && a1[i] <= '9'; ++i) {
        address.row = address.row * 10 + (a1[i] - '0');
        if (address.row > kMaxRow)
            return std::nullopt;
    }
    if (i != a1.size() || address.row == 0)
        return std::nullopt;
    return address;
}

// The inverse of ParseCellAddress. Each step takes 1 off first, as there is no zero digit: 28
// gives 27 % 26 = 1, 'B', then 27 / 26 = 1, 'A', so "AB".
std::string CellName(CellAddress address)
{
    std::string letters;
    for (int column = address.column; column > 0; column = (column - 1) / 26)
        letters.insert(letters.begin(), static_cast<char>('A' + (column - 1) % 26));
    return letters + std::to_string(address.row);
}

// On failure the sheet text is left untouched and error says why.
bool SetSheetCell(std::string& sheetXml, CellAddress address, const CellValue& value, std::string& error)
{
    if (!value.isText && !std::isfinite(value.number)) {
        error = "число не конечно";
        return false;
    }
    const QString xml = QString::fromUtf8(sheetXml);
    // Invalid bytes would turn into replacement characters and be written back changed, so the
    // text must survive the round trip exactly.
    if (xml.toUtf8() != QByteArray::fromStdString(sheetXml)) {
        error = "лист не в кодировке UTF-8";
        return false;
    }
    Span edit;
    CellEditor editor(xml, address, value);
    if (!editor.Find(edit, error))
        return false;
    // Everything outside the span is carried over unchanged, which a rewrite through an XML writer
    // would not ensure.
    sheetXml = (xml.left(edit.from) + edit.text + xml.mid(edit.to)).toStdString();
    return true;
}

}  // namespace plat
