// A workbook package: "_rels/.rels" names the workbook part, the workbook's relations name the
// part of each worksheet its <sheets> list gives in order.
#include "platform/spreadsheetbook.h"

#include <QXmlStreamReader>

#include <map>

namespace plat {

namespace {

// Finds the worksheets of a workbook package by following its relations, and passes cell edits on
// to the right one. Read splits the bytes into parts, then FindSheets goes from the package's
// relations to the workbook part, and from the workbook's own relations to the part of each sheet
// element. The part names land in m_sheetParts in document order, and SetCell's index counts along
// that list, so a sheet can be edited only after Read. Failures return false with the reason in
// `error`.
const QString kRelationsNamespace = "http://schemas.openxmlformats.org/officeDocument/2006/relationships";

// The folder of a part's name with its slash ("xl/" for "xl/workbook.xml").
std::string FolderOf(const std::string& part)
{
    const size_t slash = part.rfind('/');
    return slash == std::string::npos ? std::string() : part.substr(0, slash + 1);
}

// A relation's target as a part name: absolute ("/xl/x.xml") or relative to the source's folder.
std::string ResolvedTarget(const std::string& folder, const std::string& target)
{
    // With folder "xl/", the target "../custom/a.xml" becomes "xl/../custom/a.xml": "xl" is
    // pushed, ".." pops it, and "custom/a.xml" is left. An absolute target only loses its first
    // slash, as part names here carry none.
    std::string path = !target.empty() && target[0] == '/' ? target.substr(1) : folder + target;
    std::vector<std::string> segments;
    size_t start = 0;
    while (start <= path.size()) {
        size_t slash = path.find('/', start);
        std::string segment = path.substr(start, slash == std::string::npos ? std::string::npos : slash - start);
        if (segment == "..") {
            // A ".." above the package root is dropped, since pop_back on an empty vector is
            // undefined.
            if (!segments.empty())
                segments.pop_back();
        } else if (!segment.empty() && segment != ".") {
            segments.push_back(segment);
        }
        // The last segment has no slash after it. This is also where an empty path, or one ending
        // in a slash, leaves the loop after one empty segment.
        if (slash == std::string::npos)
            break;
        start = slash + 1;
    }
    std::string name;
    for (const std::string& segment : segments)
        name += (name.empty() ? "" : "/") + segment;
    return name;
}

// The relations part of a part ("xl/_rels/workbook.xml.rels" for "xl/workbook.xml").
std::string RelationsPartOf(const std::string& part)
{
    // Taking the folder's length off the front leaves the bare file name. A part at the root has
    // an empty folder, so "book.xml" gives "_rels/book.xml.rels".
    return FolderOf(part) + "_rels/" + part.substr(FolderOf(part).size()) + ".rels";
}

struct Relation {
    std::string type;
    // Already resolved to a part name, so it can go straight to ZipParts::Find.
    std::string target;
};

// Adds the relations to the map under their Id, with targets resolved against `folder`, the folder
// of the part that owns the relations. When an Id occurs twice, the later one wins. On a parse
// error the entries read so far stay in the map, so callers must drop it on false.
bool ReadRelations(const ZipParts& parts, const std::string& relationsPart, const std::string& folder,
                   std::map<std::string, Relation>& relations, std::string& error)
{
    const ZipPart* part = parts.Find(relationsPart);
    if (!part) {
        error = "нет части " + relationsPart;
        return false;
    }
    QXmlStreamReader reader(QByteArray::fromStdString(part->data));
    while (!reader.atEnd() && !reader.hasError()) {
        if (reader.readNext() == QXmlStreamReader::StartElement && reader.name() == u"Relationship") {
            const QXmlStreamAttributes attributes = reader.attributes();
            relations[attributes.value(QStringLiteral("Id")).toString().toStdString()] = Relation{
                attributes.value(QStringLiteral("Type")).toString().toStdString(),
                ResolvedTarget(folder, attributes.value(QStringLiteral("Target")).toString().toStdString())};
        }
    }
    if (reader.hasError()) {
        error = relationsPart + " не читается: " + reader.errorString().toStdString();
        return false;
    }
    return true;
}

bool EndsWith(const std::string& text, const std::string& tail)
{
    // The length test comes first because the subtraction is unsigned and would wrap for a text
    // shorter than the tail.
    return text.size() >= tail.size() && text.compare(text.size() - tail.size(), tail.size(), tail) == 0;
}

}  // namespace

bool SpreadsheetBook::Read(const std::string& bytes, std::string& error)
{
    // Cleared before anything can fail, so bytes that cannot be read as a package leave no sheet
    // names from an earlier workbook.
    m_sheetParts.clear();
    return m_parts.Read(bytes, error) && FindSheets(error);
}

bool SpreadsheetBook::FindSheets(std::string& error)
{
    std::map<std::string, Relation> package;
    // The package's relations are relative to its root, hence the empty folder.
    if (!ReadRelations(m_parts, "_rels/.rels", "", package, error))
        return false;
    std::string workbookPart;
    // The Id is arbitrary, so the workbook is recognised by the end of its relation type, whatever
    // namespace stands before it. If several match, the last in Id order is taken.
    for (const auto& [id, relation] : package)
        if (EndsWith(relation.type, "/officeDocument"))
            workbookPart = relation.target;
    const ZipPart* workbook = m_parts.Find(workbookPart);
    if (!workbook) {
        error = "в файле нет книги";
        return false;
    }
    std::map<std::string, Relation> relations;
    if (!ReadRelations(m_parts, RelationsPartOf(workbookPart), FolderOf(workbookPart), relations, error))
        return false;
    QXmlStreamReader reader(QByteArray::fromStdString(workbook->data));
    while (!reader.atEnd() && !reader.hasError()) {
        if (reader.readNext() != QXmlStreamReader::StartElement || reader.name() != u"sheet")
            continue;
        // Looked up by namespace rather than by prefix, because a document may bind any prefix to
        // it. The value is the key into the workbook's relations.
        const std::string id = reader.attributes().value(kRelationsNamespace, QStringLiteral("id")).toString().toStdString();
        auto relation = relations.find(id);
        // Only names that Find has confirmed get into m_sheetParts; SetCell relies on this when it
        // uses the part without a null check.
        if (relation == relations.end() || !m_parts.Find(relation->second.target)) {
            error = "нет листа " + reader.attributes().value(QStringLiteral("name")).toString().toStdString();
            return false;
        }
        m_sheetParts.push_back(relation->second.target);
    }
    if (reader.hasError()) {
        error = workbookPart + " не читается: " + reader.errorString().toStdString();
        return false;
    }
    if (m_sheetParts.empty()) {
        error = "в книге нет листов";
        return false;
    }
    return true;
}

bool SpreadsheetBook::SetCell(int sheet, CellAddress address, const CellValue& value, std::string& error)
{
    if (sheet < 0 || sheet >= SheetCount()) {
        // The index counts from 0 but the message from 1: index 3 in a book of three sheets
        // reports sheet 4.
        error = "нет листа " + std::to_string(sheet + 1);
        return false;
    }
    ZipPart* part = m_parts.Find(m_sheetParts[static_cast<size_t>(sheet)]);
    return SetSheetCell(part->data, address, value, error);
}

}  // namespace plat
