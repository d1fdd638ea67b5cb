// The ids of Quilbrex's own strings that more than one page shows.
#pragma once

namespace quilbrex {

// "Нажмите кнопку "Пуск" на лицевой панели ROR-O"
inline constexpr unsigned kPressStart = 32866;

}  // namespace quilbrex
