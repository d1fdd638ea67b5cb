// What a check's sheet hands every page it makes: the host whose records the page reads, the
// view of the protocol the page may read, and which of the sheet's pages of one class it is.
#pragma once

class CHostConnection;
class CPageProtocolView;

struct CPageContext {
    CHostConnection& host;
    const CPageProtocolView& protocol;
    int nPageIndex = 0;
};
