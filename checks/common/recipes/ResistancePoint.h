// The voltage across a receiver's input and the current into it, as the input resistance pages
// read them: the selective voltmeter, then the HF multimeter's ammeter, each given twice its
// measurement time; a meter out of its range is moved one step (the voltmeter first) before the
// point is taken; R = U / I.
#pragma once

class CCheckPageKit;

class CResistancePoint {
public:
    explicit CResistancePoint(CCheckPageKit& kit) : m_kit(kit) {}

    // False when the run was stopped during a wait.
    bool Read(double& volts, double& amperes);
    // True when a range moved: the point is to be read again.
    bool MoveRange(double volts, double amperes);
    // U / I with the current taken as at least 1e-12 A, never below 0.
    static double Resistance(double volts, double amperes);

private:
    CCheckPageKit& m_kit;
};
