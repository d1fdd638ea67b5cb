// Instrument command messages and their codes: the numbers every window, check page, plug-in
// and the host agree on. A command carries its code in wParam and a value in lParam (voltages
// and levels V x 1000, currents A x 1000, frequencies Hz x 100, calibration levels V x 1e6, all
// signed 32-bit and truncated toward zero by the sender).
#pragma once

// Command messages to the host (its frame or its control window).
enum : unsigned {
    UM_DCSOURCE = 1124,
    UM_DCSOURCE_2 = 1224,  // a second number with the same meaning
    UM_HFGEN = 1144,
    UM_HFMULT = 1154,
    UM_LFGEN = 1164,
    UM_LFMULT = 1174,
    UM_RELAYS = 1184,
    UM_STOPWATCH = 1194,
    UM_SELV = 1204,
    UM_DANGER_WINDOW = 1254,
    UM_REMOTE_MODE = 1274,
};

// The mode tree's messages to the host's frame (wParam: the mode id of the tree item).
enum : unsigned {
    UM_RUN_TEST = 0x4F0,
    UM_RUN_CALIBR = 0x4F1,
    UM_RUN_MEASURE = 0x4F2,
    UM_RUN_PROGRAM = 0x4F3,
};

// The calibration plug-in's requests for the external calibrator's port, sent to the frame
// (lParam of the write: the text, the frame adds CR LF).
enum : unsigned {
    UM_SERIAL_OPEN = 0x808F,
    UM_SERIAL_CLOSE = 0x8090,
    UM_SERIAL_WRITE = 0x8091,
};

// Update messages to an instrument window, and the window's own extra messages.
enum : unsigned {
    UM_SELV_ONOFF = 1130,
    UM_DCSOURCE_UPDATE = 1132,
    UM_CONTACT_ONOFF = 1133,
    UM_GEN_UPDATE = 1149,
    UM_LFGEN_UPDATE = 1169,
    UM_HFMULT_UPDATE = 1155,
    UM_LFMULT_UPDATE = 1175,
    UM_DIGIO_UPDATE = 1185,
    UM_STOPWATCH_UPDATE = 1195,
    UM_SELV_UPDATE = 1205,
    UM_SELV_WINDOW = 1206,
    UM_INSTR_REFRESH = 1225,
};

// Command codes; one number names different things on different messages.
enum : int {
    CMD_OPEN_WINDOW = 2,
    CMD_REMOTE_U = 125,
    CMD_REMOTE_CLEAR = 126,
    CMD_REMOTE_I = 127,
    CMD_REMOTE_F = 128,
    CMD_SET_LEVEL_DC = 1125,
    CMD_ON = 1128,
    CMD_OFF = 1129,  // as lParam of CMD_OFF: every part
    CMD_OFF_BY_HOST = 1131,
    CMD_RELAY_NOTIFY = 1134,
    CMD_OUTPUT_ON = 1135,
    CMD_OUTPUT_OFF = 1136,
    PART_AMMETER = 1138,
    PART_VOLTMETER = 1139,
    PART_FREQ_U = 1141,
    PART_FREQ_I = 1142,
    CMD_SET_LEVEL_HF = 1145,
    CMD_SET_KEYING = 1146,
    CMD_SET_CONTROL_WORD = 1147,
    CMD_SET_FREQ_HF = 1148,
    CMD_NEW_I = 1156,
    CMD_NEW_U = 1157,
    CMD_NEW_F_I = 1158,
    CMD_NEW_F_U = 1159,
    CMD_NEW_INPUTS = 1160,
    CMD_STOPWATCH_TIME_1 = 1161,  // UM_STOPWATCH_UPDATE: lParam the timer count
    CMD_REFRESH = 1162,           // also the second stop-watch time code
    CMD_OVERLOAD = 1163,
    CMD_SET_LEVEL_LF = 1165,
    CMD_SET_LOW_RANGE = 1166,  // UM_LFGEN: the "4 В" range was chosen
    CMD_SET_FREQ_LF = 1168,
    CMD_SET_RANGE_U = 1176,
    CMD_SET_RANGE_I = 1177,
    CMD_RESTART_FREQ = 1178,
    CMD_SET_BAND = 1179,
    CMD_SET_MODE = 1180,
    CMD_SET_FREQ_SOURCE = 1181,
    CMD_RAW_LEVEL_1 = 1182,
    CMD_RAW_LEVEL_2 = 1183,
    CMD_SWITCH_OPTION = 1196,
    CMD_SET_OUTPUT_RANGE = 1197,
    CMD_RAMP_STEP = 1197,
    PART_PERIOD_ON = 1197,
    CMD_SHOW_DAC1 = 1197,
    CMD_APPLY_LEVEL = 1198,
    PART_PERIOD_OFF = 1198,
    CMD_SHOW_DAC2 = 1198,
    CMD_OFF_FINAL = 1199,
    CMD_SHOW_LEVEL = 1199,
    CMD_READ_I = 1215,
    CMD_READ_U = 1216,
    CMD_READ_F_I = 1217,
    CMD_READ_F_U = 1218,
    CMD_READ_INPUTS = 1219,
    CMD_POLL_STOP = 1220,
    CMD_POLL = 1221,
    CMD_POLL_START_STOP = 1222,
    CMD_ALL_METERS_ON = 1235,
    CMD_ALL_METERS_OFF = 1236,
    READ_AC = 1264,
    READ_RAW = 1265,
    CMD_SET_LEVEL_CALIBR = 1268,
    CMD_SET_FREQ_CALIBR = 1269,
};
