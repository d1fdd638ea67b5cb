// The unit texts the check pages put on a graph's axes: decibels on both (mode 1), or the
// voltage units on the value axis (mode 0); the frequency units on the frequency axis; the
// impedance units on the value axis.
#pragma once

namespace graph {
class CGraphWnd;
}

void AddGraphInscriptions(graph::CGraphWnd& graph, int mode);
void AddFrequencyInscriptions(graph::CGraphWnd& graph);
// The voltage units (мкВ ... ГВ) on one axis (1 the x axis, 2 the value axis).
void AddVoltageInscriptions(graph::CGraphWnd& graph, short axis);
void AddImpedanceInscriptions(graph::CGraphWnd& graph);
