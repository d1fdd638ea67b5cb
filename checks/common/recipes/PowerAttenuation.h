// The attenuation between a power sent and the power that arrived.
#pragma once

// 10·lg(sent / received), dB; not a number unless both are powers above 0.
double PowerAttenuation(double sent, double received);
