// The composer of a check's protocol page, shared by the HTML pane and the report: the page is
// the check's template with its placeholders "<%n%>" replaced by cells of the protocol table,
// taken from cell lists of the check's type and the types after it as the profile's ranges say;
// in a program whose placeholders name an array and a cell, "<%s-c%>", from the table itself.
#pragma once

#include "CheckProfile.h"

#include <string>
#include <vector>

class ProtocolData;

using CCellList = std::vector<std::string>;

class CPageComposer {
public:
    // Whose placeholder ranges the composer fills: the HTML pane's or the report's. `table`
    // serves the placeholders "<%s-c%>" where the profile has them (none without it).
    enum class Use { view, report };

    explicit CPageComposer(const CCheckProfile& profile, Use use = Use::view, const ProtocolData* table = nullptr)
        : m_profile(profile),
          m_ranges(use == Use::report && !profile.m_reportPlaceholders.empty() ? profile.m_reportPlaceholders
                                                                               : profile.m_placeholders),
          m_pTable(table)
    {
    }

    // The template of a check, "<type>.html", or the root's page for an id outside the
    // templates' range; and its pictures, "<type>.<kind>" of each kind the profile names, in
    // its order. A check that shows another's page has that check's names.
    std::string TemplateName(unsigned checkId) const;
    std::vector<std::string> PictureNames(unsigned checkId) const;
    int TypeOf(unsigned checkId) const { return int(checkId) - int(m_profile.m_nTypeBase); }

    // Fresh lists of the profile's number and size.
    std::vector<CCellList> EmptyLists() const;
    // List k := the cells of type `type` + k as far as the table has them; past them a list
    // keeps what it held, or is emptied where the profile says so and the type has cells.
    void LoadLists(const ProtocolData& table, int type, std::vector<CCellList>& lists) const;
    // The cells loaded.
    static size_t LoadList(const ProtocolData& table, int type, CCellList& list);

    // One line with every placeholder of the ranges (and every "<%s-c%>") replaced, in one
    // pass: a cell's text is never scanned again.
    std::string ComposeLine(const std::string& line, const std::vector<CCellList>& lists) const;
    // The template file, up to the profile's end mark, composed into the page file line by
    // line, each line ended by "\n", or as one text where the profile says so, and then without
    // its hidden elements where the profile says so (a cell may hide its row); false when the
    // template cannot be read, is empty where the profile composes it as one text, or the page
    // cannot be written.
    bool Compose(const std::string& templatePath, const std::string& pagePath,
                 const std::vector<CCellList>& lists) const;

private:
    // Each line of the text composed and ended by "\n".
    std::string ComposeLines(const std::string& text, const std::vector<CCellList>& lists) const;
    // Whether a cell's text goes into the page unescaped.
    bool IsRaw(const std::string& cell) const;
    const std::string* Cell(int n, const std::vector<CCellList>& lists) const;
    // The page of a check that shows another's.
    unsigned ShownCheck(unsigned checkId) const;
    // The step placeholder at `at`: true with `cell` its text (null for no such cell) and `end`
    // past it, false when none stands there.
    bool StepPlaceholderAt(const std::string& line, size_t at, size_t& end, const std::string*& cell) const;

    const CCheckProfile& m_profile;
    const std::vector<CCheckProfile::PlaceholderRange>& m_ranges;
    const ProtocolData* m_pTable;
};
