// The check pages' axis units.
#include "GraphInscriptions.h"

#include "GraphWnd.h"

// Gives a graph the unit texts of an axis, one entry per unit with its limit. Mode 1 puts decibels
// on axes 2 and 1 and returns; another mode goes on to the voltage list for axis 2.
void AddGraphInscriptions(graph::CGraphWnd& graph, int mode)
{
    if (mode == 1) {
        graph.AddInscriptionToColl("dB", 7, 3, 1000.0, 2);
        graph.AddInscriptionToColl("dB", 7, 3, 1000.0, 1);
        return;
    }
    AddVoltageInscriptions(graph, 2);
}

void AddVoltageInscriptions(graph::CGraphWnd& graph, short axis)
{
    // Each limit is 1000 of its unit in volts: 1000 мкВ is 0.001, 1000 кВ is 1e6.
    const std::pair<const char*, double> units[] = {{"мкВ", 0.001}, {"мВ", 1}, {"В", 1000}, {"кВ", 1e6}, {"МВ", 1e9}, {"ГВ", 1e12}};
    for (const auto& [text, limit] : units)
        graph.AddInscriptionToColl(text, 7, 3, limit, axis);
}

void AddFrequencyInscriptions(graph::CGraphWnd& graph)
{
    // The same scale in hertz: 1000 кГц is 1e6.
    const std::pair<const char*, double> units[] = {{"Гц", 1000}, {"кГц", 1e6}, {"МГц", 1e9}, {"ГГц", 1e12}};
    for (const auto& [text, limit] : units)
        graph.AddInscriptionToColl(text, 7, 3, limit, 1);
}

void AddImpedanceInscriptions(graph::CGraphWnd& graph)
{
    const std::pair<const char*, double> units[] = {{"Ом", 1000}, {"кОм", 1e6}, {"МОм", 1e9}};
    for (const auto& [text, limit] : units)
        graph.AddInscriptionToColl(text, 7, 3, limit, 2);
}
