// Registry helpers every program of the system shares: the saved positions of windows and
// dialogs, the name of the current coefficient file, and the external programs offered in the
// host's mode tree. The key shapes and value names are an interface between the programs.
#pragma once

#include <string>

class QWidget;

namespace halvorsk {

// Restores wnd's position from HKEY_CURRENT_USER\<base><name> ("left", "top"); a missing or
// non-DWORD value, or a position at or left of/above the screen's edge, leaves it untouched.
void SetDialogPos(QWidget* wnd, const char* base, const char* name);
// Saves wnd's position and `visible` under HKEY_CURRENT_USER\<base><name>.
void GetDialogPos(QWidget* wnd, const char* base, const char* name, int visible);
// Deletes HKEY_CURRENT_USER\<base>\C<name> with everything under it.
void DeleteKey(const char* base, const char* name);

// "CfgFileName" under HKEY_CURRENT_USER\<base>\<name>: the current coefficient file.
void SaveCfgFileNameToReestor(const char* base, const char* name, const std::string& file);
// Reads it into file ("отсутствует" when it cannot be read) and returns it.
std::string LoadCfgFileNameFromReestor(const char* base, const char* name, std::string& file);

// Reads external program n from HKEY_LOCAL_MACHINE\software\Talvirex\Zemil KLD\Special\<n>:
// 0 when its "ID" was read; otherwise the error (title holds n when the key failed to open).
long GetZiduProgramParam(unsigned long n, std::string& title, std::string& prog,
                         std::string& description, unsigned long& id);

}  // namespace halvorsk
