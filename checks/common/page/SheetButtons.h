// A sheet whose OK, Cancel and Help a page switches off while it measures on its worker thread;
// closing the sheet is refused meanwhile.
#pragma once

class CSheetButtons {
public:
    virtual void EnableSheetButtons(bool enable) = 0;

protected:
    ~CSheetButtons() = default;
};
