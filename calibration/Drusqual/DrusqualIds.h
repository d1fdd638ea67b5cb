// The resource ids of Drusqual's dialogs, strings and pictures.
#pragma once

namespace drusqual {

enum : unsigned { IDD_RANGE_CHOICE = 1200, IDD_SCHEME = 1201, IDD_RUN_5V = 1203, IDD_ADJUSTMENT = 1206,
                  IDD_RUN_75V = 1209 };
enum : unsigned { IDS_GRID_TIP = 1149 };
enum : unsigned { IDB_SCHEME = 1009, IDB_SCHEME_WIDE = 1010 };
enum : int { IDC_COLUMN_LABEL = 1155 };  // 1155..1159

}  // namespace drusqual
