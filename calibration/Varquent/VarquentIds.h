// The resource ids of Varquent's dialogs, strings and pictures.
#pragma once

namespace varquent {

enum : unsigned { IDD_OUTPUT_CHOICE = 1200, IDD_SCHEME = 1201, IDD_RUN = 1203, IDD_ADJUSTMENT = 1206 };
enum : unsigned { IDS_GRID_TIP = 1149 };
// Scheme pictures: the older model, the wide-band model.
enum : unsigned { IDB_SCHEME = 1009, IDB_SCHEME_WIDE = 1010 };
enum : int { IDC_COLUMN_LABEL = 1173 };  // 1173..1177

}  // namespace varquent
