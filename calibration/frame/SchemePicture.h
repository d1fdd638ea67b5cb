// The connection schemes of the self-tests, drawn rather than loaded: the instrument's front
// panel with its model's name, the sockets a test uses and the wires the user plugs between
// them, one wire a pair.
#pragma once

#include <QImage>
#include <QString>

#include <utility>
#include <vector>

namespace calibframe {

struct SchemeWire {
    QString from;  // the socket on the left ("Выход НЧ генератора")
    QString to;    // the socket on the right ("Вход U НЧ мультиметра")
};

// wideBand: the newer model's panel.
QImage WiringScheme(const std::vector<SchemeWire>& wires, bool wideBand);

}  // namespace calibframe
