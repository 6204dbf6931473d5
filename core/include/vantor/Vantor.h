// The public interface of the core library: plain exported functions named
// Vantor_*, the records they exchange, the callback types and result codes.
//
// The contract every export keeps:
// - Threads: the library is not re-entrant. Its state (the context, the
//   displays, the library-wide settings, the sending-card list) has no lock,
//   so calls must come from one thread at a time; a caller with several
//   threads serialises its calls. Callbacks run on the calling thread, inside
//   the call that made them.
// - Handles: the context handle lives from Vantor_Init to Vantor_DeInit. A
//   display handle dies at Vantor_DestroyDisplay of that display, at
//   Vantor_LoadSetting (a load that succeeds replaces every display; one
//   that fails keeps them, yet a caller is safest taking its handles again
//   after any load) and at Vantor_DeInit. Vantor_GetDisplay gives a live
//   handle by position.
// - Failures: no C++ exception leaves an export. An exception inside one is
//   written as a debug line and reported as a result code that names the
//   failure, never as 7: a failed allocation is 52 in the library's own work
//   and 1102 in the exports that talk to devices (Vantor_Rev*,
//   Vantor_GetRevInfo, Vantor_PatternCmdGenerate, Vantor_Trans*). Any other
//   exception is 52 in the library's own work, 1105 where devices are
//   involved, and in the settings-file exports their usual failure (4 for a
//   load, 3 for a save). An export that answers a value rather than a code
//   (a count, a handle, a measure) answers what it answers for a null
//   handle.
#pragma once

#include <cstdint>

#include "vantor/VantorRecords.h"

#define VANTOR_API extern "C" __attribute__((visibility("default")))

// Opaque handles. Context-wide functions take a CoreContext* as their first
// argument; display and card functions take a DisplayObject* instead.
struct CoreContext;
class DisplayObject;

// The codes the library itself returns. A non-zero code not listed here is
// the transport callback's own, handed back untouched.
enum VantorResult : int {
  VANTOR_OK = 0,
  VANTOR_FILE_OPEN_FAILED = 3,
  VANTOR_FILE_PARSE_FAILED = 4,
  VANTOR_INVALID_PARAMETER = 7,
  VANTOR_NO_RECEIVING_CARD = 51,
  VANTOR_CARD_BUFFER_FAILED = 52,
  VANTOR_CARD_DATA_CRC = 55,
  VANTOR_CARD_FLASH_VERIFY = 56,
  VANTOR_NO_SENDING_CARD = 150,
  VANTOR_SENDING_FLASH_VERIFY = 151,
  VANTOR_COMM_INVALID_PARAMETER = 1101,
  VANTOR_COMM_BUFFER_FAILED = 1102,
  VANTOR_COMM_CHECKSUM = 1104,
  VANTOR_COMM_DATA_ERROR = 1105,
};

// The program's transport: sends txLen bytes and, when rxLen > 0, stores
// exactly rxLen reply bytes. kind is the frame's object (0-15); delayMs is 0
// except in send-only mode. Returns 0 or a communication result code.
typedef int (*TransferCallback)(const uint8_t* tx, int txLen, uint8_t* rx, int rxLen, int kind,
                                int delayMs, void* user);

// Progress of a long call, reported from inside it on the calling thread: a
// program that runs the call on a worker hands the reports on itself.
typedef void (*ProgressCallback)(int status, int percent, void* user);

// ---- Initialisation and library-wide settings ----
// Stores the version number, 6, through each non-null pointer.
VANTOR_API void Vantor_Version(int* version, int* versionAgain);
VANTOR_API CoreContext* Vantor_Init();
VANTOR_API void Vantor_DeInit(CoreContext* ctx);
VANTOR_API void Vantor_SetSrcFrameRate(CoreContext* ctx, float rate);
VANTOR_API float Vantor_GetSrcFrameRate(CoreContext* ctx);
// The light-order flag is library-wide: both exports accept the handle and
// ignore it. The setter stores the byte and answers it.
VANTOR_API int Vantor_SetLightOrderProcFront(CoreContext* ctx, uint8_t flag);
VANTOR_API int Vantor_IsLightOrderProcFront(CoreContext* ctx);
VANTOR_API int Vantor_SetWorkMode(CoreContext* ctx, int mode);
VANTOR_API void Vantor_SetSysConf(CoreContext* ctx, int workMode, int sysClockOption,
                                  int sysPwmWeightOption, int ignored, int revDataToFile,
                                  int sysWaveOption, int simuDataToFile);
VANTOR_API void Vantor_GetSysConf(CoreContext* ctx, int* workMode, int* sysClockOption,
                                  int* sysPwmWeightOption, int* sysJumpOption, int* revDataToFile,
                                  int* sysWaveOption, int* simuDataToFile);
VANTOR_API void Vantor_DataWriteCtrl(CoreContext* ctx, int writeCtrlData, int writeWaveData,
                                     int writeDriverReg, int writeScanOrder, int writeLightOrder,
                                     int writeBufWrite, int writePsramAddr, int writeBitOrder,
                                     int writeGamma);
VANTOR_API int Vantor_AutoDecideCtrl(CoreContext* ctx, int detect, int autoDecide);

// ---- Transport ----
// Stores the transport, its user data and the mode byte (drop bits per
// object, bit 7 send-only); a null callback turns the transport off. A null
// handle does nothing.
VANTOR_API void Vantor_SetConfCallback(CoreContext* ctx, TransferCallback callback, void* user,
                                       uint8_t mode);
// Reports the registration to each out-pointer that is not null.
VANTOR_API void Vantor_GetConfCallback(CoreContext* ctx, TransferCallback* callback, void** user,
                                       uint8_t* mode);

// ---- Command log ----
// Sets the log folder (at most 259 characters; created one level deep), the
// file and console switches, the time in the counter line and the counter
// line itself. With a folder and toFile the day's log file is emptied; the
// counters restart at 0.
VANTOR_API void Vantor_CmdLogConf(CoreContext* ctx, const char16_t* folder, int toFile,
                                  int toConsole, int time, int pktCounter);

// ---- Sending cards ----
// The context handle is only checked for null. The scan and the count answer
// how many cards there are (the low byte; 0 for a null handle) and adding
// the virtual card does nothing without a handle. The exports that name a
// card by its id answer 7 for a null handle and 150 when no listed card has
// that id. A model text fills 8 bytes and has no terminator when the name is
// 8 characters long, so read it with a bounded length.
VANTOR_API int Vantor_ScanLedSystem(CoreContext* ctx);
VANTOR_API int Vantor_GetTransCardCnt(CoreContext* ctx);
VANTOR_API void Vantor_AddVirtualTransSoc(CoreContext* ctx);
VANTOR_API int Vantor_TransGetInfo(CoreContext* ctx, int card, char* model, uint8_t* fpgaMajor,
                                   uint8_t* fpgaMinor, uint8_t* mcuMajor, uint8_t* mcuMinor,
                                   uint8_t* portCount);
VANTOR_API int Vantor_TransGetConf(CoreContext* ctx, int card, uint16_t* word0, uint16_t* word1,
                                   uint16_t* word2, uint16_t* word3);
VANTOR_API int Vantor_TransSetCardResolution(CoreContext* ctx, int card, int width, int height,
                                             int rate);
VANTOR_API int Vantor_TransGetCardResolution(CoreContext* ctx, int card, int* width, int* height,
                                             int* rate);
VANTOR_API int Vantor_TransFlashProtectOff(CoreContext* ctx, int card);
VANTOR_API int Vantor_TransFlashProtectOn(CoreContext* ctx, int card);
// kind ' ' erases a sector, any other kind a block.
VANTOR_API int Vantor_TransFlashErase(CoreContext* ctx, int card, uint32_t flashAddress, char kind);
// With toMcu set the transfer goes to the MCU's flash (the firmware),
// otherwise to the FPGA's.
VANTOR_API int Vantor_TransFlashWrite(CoreContext* ctx, int card, uint32_t flashAddress,
                                      const uint8_t* data, int length, int toMcu);
VANTOR_API int Vantor_TransFlashRead(CoreContext* ctx, int card, uint32_t flashAddress,
                                     uint8_t* buffer, int length, int toMcu);
VANTOR_API int Vantor_TransFwUpgradeCtrl(CoreContext* ctx, int card, int value);
VANTOR_API int Vantor_TransReset(CoreContext* ctx, int card);
VANTOR_API int Vantor_TransEnImageData(CoreContext* ctx, int card, int enable);

// ---- Receiving-card commands ----
// The context handle comes first; a null one answers 7. A command reaches one
// receiving card through its sending card, net port, screen and address;
// screen 255, or no screen argument at all, means every screen. The answer is
// 0, one of the library's codes or the transport's own code. A negative
// length, a missing buffer or a range past the card's address field answers
// 7 and sends nothing.
// Address generation goes to every card twice; the second answer counts.
VANTOR_API int Vantor_RevAddrGenerate(CoreContext* ctx);
VANTOR_API int Vantor_RevReset(CoreContext* ctx, int sendingCard, int netPort, int screen,
                               int card);
VANTOR_API int Vantor_RevFlashProtectOff(CoreContext* ctx, int sendingCard, int netPort, int screen,
                                         int card);
VANTOR_API int Vantor_RevFlashProtectOn(CoreContext* ctx, int sendingCard, int netPort, int screen,
                                        int card);
// kind ' ' erases the 4 KiB sector, any other the 64 KiB block, with the wait.
VANTOR_API int Vantor_RevFlashErase(CoreContext* ctx, int sendingCard, int netPort, int screen,
                                    int card, uint32_t flashAddress, char kind);
VANTOR_API int Vantor_RevFlashWrite(CoreContext* ctx, int sendingCard, int netPort, int screen,
                                    int card, uint32_t flashAddress, const uint8_t* data,
                                    int length);
VANTOR_API int Vantor_RevFlashRead(CoreContext* ctx, int sendingCard, int netPort, int screen,
                                   int card, uint32_t flashAddress, uint8_t* buffer, int length);
VANTOR_API int Vantor_RevRamWrite(CoreContext* ctx, int sendingCard, int netPort, int card,
                                  uint32_t ramAddress, const uint8_t* data, int length);
VANTOR_API int Vantor_RevRamRead(CoreContext* ctx, int sendingCard, int netPort, int card,
                                 uint32_t ramAddress, uint8_t* buffer, int length);
// PSRAM rows of rowLength bytes from bank, row and column.
VANTOR_API int Vantor_RevPsramWrite(CoreContext* ctx, int sendingCard, int netPort, int card,
                                    int bank, int row, int column, const uint8_t* data, int length,
                                    int rowLength);
VANTOR_API int Vantor_RevPsramRead(CoreContext* ctx, int sendingCard, int netPort, int card,
                                   int bank, int row, int column, uint8_t* buffer, int length,
                                   int rowLength);
VANTOR_API int Vantor_RevWaveCodeWrite(CoreContext* ctx, int sendingCard, int netPort, int card,
                                       int bank, const uint8_t* data, int length);
VANTOR_API int Vantor_RevWaveCodeEnd(CoreContext* ctx, int sendingCard, int netPort, int card);
VANTOR_API int Vantor_RevWaveCodeRead(CoreContext* ctx, int sendingCard, int netPort, int card,
                                      int bank, uint8_t* buffer, int length);
// Model text (32 bytes; "qel7720-L32" with its terminator when the card's
// product block is blank) and the two version digits, one byte each; each
// out-pointer may be null, and none is written when the read fails.
VANTOR_API int Vantor_GetRevInfo(CoreContext* ctx, int sendingCard, int netPort, int card,
                                 char* model, uint8_t* firstDigit, uint8_t* secondDigit);
// One pattern frame (at most 1259 bytes) to the SoC sending card.
VANTOR_API int Vantor_PatternCmdGenerate(CoreContext* ctx, const uint8_t* data, int length);

// ---- Receiving-card parameters ----
// The write exports copy a board and display record pair into the model and
// send every parameter block of every active card of the displays (the
// built-in display while none has an active card), then each sending card's
// own data. The caller's display record is clamped in place: blank length
// at least 2, light end below it, CR time below the light end. progress
// hears (0, 0) first and (result, 100) last, on the calling thread. 7, with
// no progress call and nothing changed, for a null handle or record, a board
// width, scan or break count of 0, records without the divisors the timing
// needs, or a copy that needs more than 32 records in a display; 7 also when
// an active card has no ports. 51 when a display has no active card.
//
// sendType 0: every display takes the pair; 1: the display at displayIndex,
// its cards chosen by selector (1 even columns, 2 odd columns, 3 even rows,
// 4 odd rows, others all); any other type: the listCount cards of list, each
// entry sending card << 24 | net port << 16 | display position << 8 | ID.
// portTablesGiven 0 keeps each card's own port tables.
VANTOR_API int Vantor_WriteRevCardParams_3(CoreContext* ctx, StructBoardParam* board,
                                           StructDispParam* disp, uint8_t resetCoordinates,
                                           int sendType, int selector, int displayIndex,
                                           int portTablesGiven, const int32_t* list, int listCount,
                                           ProgressCallback progress, void* user);
// Every card of every display takes the pair.
VANTOR_API int Vantor_WriteRevCardParams(CoreContext* ctx, StructBoardParam* board,
                                         StructDispParam* disp, uint8_t resetCoordinates,
                                         ProgressCallback progress, void* user);
// Sends the records the cards have (after a load or a layout change).
VANTOR_API int Vantor_WriteRevCardParams_2(CoreContext* ctx, ProgressCallback progress, void* user);
// Re-sends the timing bytes of every active card's control data; every card
// is tried and the first failure is the result.
VANTOR_API int Vantor_CmdTimerTest(CoreContext* ctx);
// Persists the model to flash: receiving cards get their parameters plus
// the layout records Vantor_ReadConnInfoFromRev reads, sending cards their
// own data. Write protection is restored on every path. Errors: 7 as for
// the writes, 51 with no active card, 56 if control data fails read-back
// verification twice, and 7 after the parameters were saved when the
// layout is too large for its records.
VANTOR_API int Vantor_SaveRevCardParams(CoreContext* ctx, ProgressCallback progress, void* user);
// Every display (and the built-in one) takes the pair, then the save.
VANTOR_API int Vantor_SaveRevCardParams_2(CoreContext* ctx, StructBoardParam* board,
                                          StructDispParam* disp, ProgressCallback progress,
                                          void* user);
// The records one card was last saved with; 55 when its stored images fail
// their check. The records (and the library-wide frame rate and light-order
// flag the image carries) change only when both images are read whole.
VANTOR_API int Vantor_ReadDispParamFromRev(CoreContext* ctx, int sendingCard, int netPort, int card,
                                           StructBoardParam* board, StructDispParam* disp);
// Rebuilds every display from the layout records stored in one card. All
// or nothing: on any failure (55 for a record that fails its check) the
// model stays as it was.
VANTOR_API int Vantor_ReadConnInfoFromRev(CoreContext* ctx, int sendingCard, int netPort, int card);
// Every display record takes disp's three driver-register tables, which are
// then sent to every card; 0 without a register to send.
VANTOR_API int Vantor_WriteDriverReg(CoreContext* ctx, StructBoardParam* board,
                                     StructDispParam* disp);
// Sends disp's data-port order: mode 0 to every display, mode 1 only the
// sending cards' data, any other mode to the listCount cards of list
// (entries as for Vantor_WriteRevCardParams_3). selector and displayIndex
// are not used.
VANTOR_API int Vantor_ChangeRevDataPortOrder(CoreContext* ctx, StructDispParam* disp, int mode,
                                             int selector, int displayIndex, const int32_t* list,
                                             int listCount);

// ---- Displays and the card layout ----
// The display handle is the first argument of the exports of one display or
// one of its cards. Without a handle a setter does nothing and a getter
// answers 0 (or null). "row" and "column" are places in the layout the
// display uses now: its grid for type 1, the free list for any other type.
// Outside that layout a getter answers 0 and a setter does nothing.

// Creates a display of a single row with one active card. Returns null if
// ctx is null or the 128-display limit is reached.
VANTOR_API DisplayObject* Vantor_CreateDisplay(CoreContext* ctx);
VANTOR_API void Vantor_DestroyDisplay(CoreContext* ctx, DisplayObject* display);
// How many displays there are once one of them has an active card; until
// then 1, even when no display exists (Vantor_GetDisplay(ctx, 0) is then
// null).
VANTOR_API int Vantor_GetDisplayCount(CoreContext* ctx);
// The display at a position (the low 8 bits of index, signed), else null.
VANTOR_API DisplayObject* Vantor_GetDisplay(CoreContext* ctx, int index);
VANTOR_API DisplayObject* Vantor_GetDisplayForSmartSetting(CoreContext* ctx);
VANTOR_API void Vantor_SetDisplayLeft(DisplayObject* display, int left);
VANTOR_API void Vantor_SetDisplayTop(DisplayObject* display, int top);
VANTOR_API int Vantor_GetDisplayLeft(DisplayObject* display);
VANTOR_API int Vantor_GetDisplayTop(DisplayObject* display);
// Grid: the widest row of active cards' widthUser and the highest column of
// every card's heightUser; free list: the largest left + widthUser of its
// active cards and top + heightUser of all its cards.
VANTOR_API int Vantor_GetDisplayWidth(DisplayObject* display);
VANTOR_API int Vantor_GetDisplayHeight(DisplayObject* display);
// 1 grid, 2 free list (low 8 bits are stored).
VANTOR_API void Vantor_SetDisplayType(DisplayObject* display, int type);
VANTOR_API int Vantor_GetDisplayType(DisplayObject* display);
// Row and column counts of the layout in use. Each is capped at 256, a grid
// holds 2048 cards at most and the free list has a single row; a negative
// count is taken as 0.
VANTOR_API void Vantor_SetRevNumV(DisplayObject* display, int rows);
VANTOR_API void Vantor_SetRevNumH(DisplayObject* display, int columns);
VANTOR_API int Vantor_GetRevNumV(DisplayObject* display);
VANTOR_API int Vantor_GetRevNumH(DisplayObject* display);
// The three card states, tested one at a time (state 0 is the empty slot the
// exports call "init"; 1 active; 2 virtual).
VANTOR_API int Vantor_RevIsInit(DisplayObject* display, int row, int column);
VANTOR_API int Vantor_RevIsActive(DisplayObject* display, int row, int column);
VANTOR_API int Vantor_RevIsVirtual(DisplayObject* display, int row, int column);
VANTOR_API void Vantor_RevEnterInit(DisplayObject* display, int row, int column);
VANTOR_API void Vantor_RevEnterActive(DisplayObject* display, int row, int column);
VANTOR_API void Vantor_RevEnterVirtual(DisplayObject* display, int row, int column);
// Values are narrowed on store: widthUser, heightUser, left and top to
// int16, ID, sending card and net port to uint8.
VANTOR_API void Vantor_RevSetWidthUser(DisplayObject* display, int row, int column, int value);
VANTOR_API void Vantor_RevSetHeightUser(DisplayObject* display, int row, int column, int value);
VANTOR_API void Vantor_RevSetLeft(DisplayObject* display, int row, int column, int value);
VANTOR_API void Vantor_RevSetTop(DisplayObject* display, int row, int column, int value);
VANTOR_API void Vantor_RevSetID(DisplayObject* display, int row, int column, int value);
VANTOR_API void Vantor_RevSetTransID(DisplayObject* display, int row, int column, int value);
VANTOR_API void Vantor_RevSetNetport(DisplayObject* display, int row, int column, int value);
VANTOR_API int Vantor_RevGetWidthUser(DisplayObject* display, int row, int column);
VANTOR_API int Vantor_RevGetHeightUser(DisplayObject* display, int row, int column);
VANTOR_API int Vantor_RevGetLeft(DisplayObject* display, int row, int column);
VANTOR_API int Vantor_RevGetTop(DisplayObject* display, int row, int column);
VANTOR_API int Vantor_RevGetID(DisplayObject* display, int row, int column);
VANTOR_API int Vantor_RevGetTransID(DisplayObject* display, int row, int column);
VANTOR_API int Vantor_RevGetNetport(DisplayObject* display, int row, int column);
// The free list, whatever the display's type: adds an empty card and returns
// its column (256 when the row is full, 0 without a row), or removes one.
VANTOR_API int Vantor_RevCardAdd(DisplayObject* display);
VANTOR_API void Vantor_RevCardDelete(DisplayObject* display, int column);
// Destroys every card of both layouts.
VANTOR_API void Vantor_DeleteAllRev(DisplayObject* display);
// Copies record 0 of the display at position index (below the effective
// display count) into out; nothing otherwise. The result carries nothing.
VANTOR_API int Vantor_GetBoardParam(CoreContext* ctx, int index, StructBoardParam* out);
VANTOR_API int Vantor_GetDispParam(CoreContext* ctx, int index, StructDispParam* out);

// ---- Display-wide operations ----
// A null display handle stands for all of them, taken one after another
// until one fails, whose code is then the answer (0 without a context).
// Brightness and contrast are held within 0..100, the colour temperature
// within 2000..9900 K and the gamma (in tenths) within 10..40. The frames go
// to every card of the display's screen. The Save forms also store the
// values in the cards' flash.
VANTOR_API int Vantor_SetDisplayBrightness(DisplayObject* display, int brightness, int contrast,
                                           int colourTemperature);
VANTOR_API int Vantor_SaveDisplayBrightness(DisplayObject* display, int brightness, int contrast,
                                            int colourTemperature);
// Each out-pointer may be null; nothing is written for a null display.
VANTOR_API void Vantor_GetDisplayBrightness(DisplayObject* display, int* brightness, int* contrast,
                                            int* colourTemperature);
VANTOR_API int Vantor_SetDisplayGamma(DisplayObject* display, int gamma);
VANTOR_API int Vantor_SaveDisplayGamma(DisplayObject* display, int gamma);
// Custom tables: the first count entries (at most 1024) of each given table
// replace the display's; a null table keeps that colour.
VANTOR_API int Vantor_SetDisplayGammaCustom(DisplayObject* display, const uint16_t* red,
                                            const uint16_t* green, const uint16_t* blue, int count);
VANTOR_API int Vantor_SaveDisplayGammaCustom(DisplayObject* display, const uint16_t* red,
                                             const uint16_t* green, const uint16_t* blue,
                                             int count);
// The gamma type (0 computed, 1 custom), the gamma and the current tables:
// each table buffer takes 256 entries. Each out-pointer may be null.
VANTOR_API void Vantor_GetDisplayGamma(DisplayObject* display, int* type, int* gamma, uint16_t* red,
                                       uint16_t* green, uint16_t* blue, uint16_t* count);
// Which module signal each colour channel drives; a display without an
// active card passes it on to the built-in display.
VANTOR_API int Vantor_SetDisplayChannelColor(DisplayObject* display, int channel1, int channel2,
                                             int channel3);
VANTOR_API int Vantor_DisplayOff(DisplayObject* display, int off, int byGamma);
// Builds, without sending, one sixth (part 0..5) of the display's gamma
// tables at other brightness values as a RAM-write frame into frame (at
// least 280 bytes); answers its length, 0 for a null display.
VANTOR_API int Vantor_GenBrightnessData(DisplayObject* display, int brightness, int contrast,
                                        int colourTemperature, int part, uint8_t* frame);
// The point-by-point correction image of the display (mode 1 three, mode 2
// nine bytes a pixel, the display's width a row) to the cards' PSRAM, or
// with the Save form to their flash.
VANTOR_API int Vantor_DisplayDemuraDataWrite(DisplayObject* display, int mode, const uint8_t* data);
VANTOR_API int Vantor_DisplayDemuraDataSave(DisplayObject* display, int mode, const uint8_t* data,
                                            ProgressCallback progress, void* user);

// ---- Settings files ----
// Paths are NUL-terminated UTF-16. Return codes: 0 success; 3 open failure,
// or a save that could not complete (the previous file is kept); 4 invalid
// JSON or a mistyped value; 7 a null argument. Loads are all-or-nothing.

// Replaces the displays with those in a screen file; if that leaves none,
// one fresh display is created. A record pair file (as
// Vantor_SaveDispParamSetting writes) is not a screen file: 4, nothing
// changed.
VANTOR_API int Vantor_LoadSetting(CoreContext* ctx, const char16_t* path);
VANTOR_API int Vantor_SaveSetting(CoreContext* ctx, const char16_t* path);
// Loads a display-parameter file into board and disp and also installs that
// pair, alone, in the built-in display.
VANTOR_API int Vantor_LoadDispParamSetting(CoreContext* ctx, const char16_t* path,
                                           StructBoardParam* board, StructDispParam* disp);
VANTOR_API int Vantor_SaveDispParamSetting(CoreContext* ctx, const char16_t* path,
                                           const StructBoardParam* board,
                                           const StructDispParam* disp);

// ---- Smart setting ----
// The width and scanNum the wizard proposes first for this chip and decoder
// pair; null pointers are skipped and a null handle does nothing.
VANTOR_API void Vantor_DefaultConfForSmartSetting(CoreContext* ctx, int icType, int mosType,
                                                  uint16_t* width, uint8_t* scanNum);
// Runs one smart-setting trial: loads board into the built-in display,
// derives a matching display record and writes both to its single card.
// maxPortCount is the fallback when the port count is unreadable;
// activePort 255 drives all ports, any other value just that one; width is
// the module's pixel width. Returns 7 for a null ctx or board, or when no
// timing can be derived from board.
VANTOR_API int Vantor_SmartSetting(CoreContext* ctx, int maxPortCount, uint8_t activePort,
                                   int width, const StructBoardParam* board,
                                   ProgressCallback progress, void* user);
// Hands the trial's records to board and disp (each optional) and gives them
// to every display; nothing is sent. Nothing for a null handle.
VANTOR_API void Vantor_SmartSetResult(CoreContext* ctx, StructBoardParam* board,
                                      StructDispParam* disp);

// ---- Driver-chip functions ----
// The load limits of a board and display pair (largest card width and height,
// lit share of the frame, shortest pulse). The handle is not used; null
// out-pointers are skipped and outputs the chip's path does not write keep
// their values. The records receive the writes of the timing computation.
// 7 for null records or records without a needed divisor (scan, break or
// horizontal port count, refresh or sub-frame count), else 0.
VANTOR_API int Vantor_GetDispLimits(CoreContext* ctx, StructBoardParam* board,
                                    StructDispParam* disp, int32_t* maxLoadWidth,
                                    int32_t* maxLoadHeight, float* lightRatio, int32_t* lsbTime);
// Frequency in Hz of a clock index (low byte counts); 0 with a null handle.
VANTOR_API int Vantor_GetClkFreq(CoreContext* ctx, int index);
// Refresh rate in Hz of a PWM chip's registers (refresh multiple times the
// rounded card frame rate); 0 with a null handle or record, or scanNum 0.
VANTOR_API int Vantor_Driver_GetFreshRate(CoreContext* ctx, StructBoardParam* board,
                                          StructDispParam* disp);
// Grey depth the chip registers yield; returns 0 under the same conditions.
VANTOR_API int Vantor_Driver_GetBitCnt(CoreContext* ctx, StructBoardParam* board,
                                       StructDispParam* disp);
// GCLK ratio of the chip's registers; 0.0 with a null handle or record.
VANTOR_API float Vantor_Driver_GClkDiv(CoreContext* ctx, StructBoardParam* board,
                                       StructDispParam* disp);
// Fills the display record's register tables and uMosReg with the chip's
// defaults. The handle is not examined; 7 for null records, else 0.
VANTOR_API int Vantor_chipRegDefault(CoreContext* ctx, StructBoardParam* board,
                                     StructDispParam* disp);
