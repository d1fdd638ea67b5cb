// A check page's run in stages that wait for values the user types in. A tick that may use its
// reading runs the page's current stage: a prompt, after which the ticks pause until the user
// has typed the values and pressed "Дальше", or a result worked out from the reading and the
// typed values. Every tick that used its reading is followed by one that only lets the meter
// settle, and once the stage has passed the page's last the page stops itself. A page keeps
// one, runs its own stages and sends "Дальше" here.
#pragma once

class CPP;

class CTypedValueStages {
public:
    explicit CTypedValueStages(int lastStage) : m_nLastStage(lastStage) {}

    // Stage 1, the ticks going; the readings are used once the start's wait is over (Arm).
    void Start();
    void Arm() { m_bUseReading = 1; }
    void Stop();

    // The ticks do nothing while the page waits for the user.
    bool Paused() const { return m_bPause; }
    // The stage the tick is to run; 0 while its reading only lets the meter settle.
    int Due() const { return m_bUseReading ? m_nStage : 0; }
    int Stage() const { return m_nStage; }

    // After the prompt: the ticks pause until "Дальше".
    void Pause();
    // The stage's result is in; the next stage follows.
    void Done() { ++m_nStage; }
    // "Дальше": the typed values taken in, the next stage, the ticks going again.
    void OnNext(CPP& page);

    // The end of a tick that got past its readings: whether the page is to stop itself now.
    bool EndTick();

private:
    int m_nLastStage;
    int m_nStage = 0;
    bool m_bPause = false;
    int m_bUseReading = 0;
};
