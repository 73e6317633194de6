// Fire design of a generation-15 section (rectangle, T, I, circle or ring): the temperature
// field of the fire design, the damaged zones, the reduced section, the layer temperatures and
// the hot values of the concrete and of every steel material, written into the record's fire
// results. Called by the generation-15 engine in a fire call.
#pragma once

struct Calc15_Record;

// Places of a set's hot reinforcement of layer 1 and layer 2 among the second-group doubles of
// its result (cm²; -1 no hot state, -4 the hot state needs more than the reinforcement can give,
// -10 aborted by the user).
constexpr int R15_HOT_LAYER_1 = 20;
constexpr int R15_HOT_LAYER_2 = 21;

// With the hot section analysis (fire_hot_section) every force set of the section's list (the
// fire list with fire_design 2; the cracking-moment sets of the minimum-reinforcement variant
// left out) gets the reinforcement the hot section needs, by scaling the layers' distribution
// (layer 1 alone, layer 2 alone or both, the cheapest; a circle or design mode 3: all bars
// together); the per-face hot envelope out.fireEnvelope, the totals and their sum follow.
// variant: the minimum-reinforcement variant of the call (0 none).
// 0 done (also for the kinds it does not apply to), 1 the fire design failed, no hot section or
// a set without a hot state (envelope and totals marked, sum -1), 4 a set whose hot state needs
// more than the reinforcement can give, 10 the user aborted the temperature field (envelope 10,
// every set's hot values -10, totals and sum -1).
int Fire_Design_Calc15_Section(Calc15_Record* d, int n_b, int variant);
