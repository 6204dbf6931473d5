<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US">
<context>
    <name>AgeingPatternPageClass</name>
    <message>
        <source>Colors</source>
        <translation>Colors</translation>
    </message>
    <message>
        <source>Show Colors</source>
        <translation>Show Colors</translation>
    </message>
    <message>
        <source>Time of one color(s) ：</source>
        <translation>Time of one color(s) ：</translation>
    </message>
    <message>
        <source>Grid</source>
        <translation>Grid</translation>
    </message>
    <message>
        <source>Show Grid</source>
        <translation>Show Grid</translation>
    </message>
    <message>
        <source>Time of grid(s) ：</source>
        <translation>Time of grid(s) ：</translation>
    </message>
    <message>
        <source>Horizontal</source>
        <translation>Horizontal</translation>
    </message>
    <message>
        <source>Vertical</source>
        <translation>Vertical</translation>
    </message>
    <message>
        <source>Left Oblique</source>
        <translation>Left Oblique</translation>
    </message>
    <message>
        <source>Right Oblique</source>
        <translation>Right Oblique</translation>
    </message>
    <message>
        <source>Line ：</source>
        <translation>Line ：</translation>
    </message>
    <message>
        <source>Speed ：</source>
        <translation>Speed ：</translation>
    </message>
</context>
<context>
    <name>BlurPatternPageClass</name>
    <message>
        <source>Is Auto</source>
        <translation>Is Auto</translation>
    </message>
</context>
<context>
    <name>BoardInfosDialog</name>
    <message>
        <source>BoardInfosDialog</source>
        <translation>Module Information</translation>
    </message>
    <message>
        <source>Module Informations</source>
        <translation>Module Information</translation>
    </message>
    <message>
        <source>Module Type ：</source>
        <translation>Module Type ：</translation>
    </message>
    <message>
        <source>Module Size ：</source>
        <translation>Module Size ：</translation>
    </message>
    <message>
        <source>Driver Chip ：</source>
        <translation>Driver Chip ：</translation>
    </message>
    <message>
        <source>Decoding ：</source>
        <translation>Decoding ：</translation>
    </message>
    <message>
        <source>Scan Mode ：</source>
        <translation>Scan Mode ：</translation>
    </message>
    <message>
        <source>Breaks ：</source>
        <translation>Breaks ：</translation>
    </message>
    <message>
        <source>Double-Clock ：</source>
        <translation>Double-Clock ：</translation>
    </message>
    <message>
        <source>Exist Null ：</source>
        <translation>Exist Null ：</translation>
    </message>
    <message>
        <source>The module is too large to draw its map.</source>
        <translation>The module is too large to draw its map.</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>Parallel</source>
        <translation>Parallel</translation>
    </message>
    <message>
        <source>Single bus</source>
        <translation>Single bus</translation>
    </message>
    <message>
        <source>3 color 16 dot serial</source>
        <translation>3 color 16 dot serial</translation>
    </message>
    <message>
        <source>3 color 12 dot serial</source>
        <translation>3 color 12 dot serial</translation>
    </message>
    <message>
        <source>3 color 8 dot serial</source>
        <translation>3 color 8 dot serial</translation>
    </message>
    <message>
        <source>3 color 4 dot serial</source>
        <translation>3 color 4 dot serial</translation>
    </message>
    <message>
        <source>3 color 2 dot serial</source>
        <translation>3 color 2 dot serial</translation>
    </message>
    <message>
        <source>3 color 1 dot serial</source>
        <translation>3 color 1 dot serial</translation>
    </message>
    <message>
        <source>%1 * %2</source>
        <translation>%1 * %2</translation>
    </message>
    <message>
        <source>Common Chip</source>
        <translation>Common Chip</translation>
    </message>
    <message>
        <source>Static</source>
        <translation>Static</translation>
    </message>
    <message>
        <source>%1 Scan</source>
        <translation>%1 Scan</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Yes</translation>
    </message>
    <message>
        <source>No</source>
        <translation>No</translation>
    </message>
</context>
<context>
    <name>C8365DisplayClass</name>
    <message>
        <source>Refresh Rate(Hz) ：</source>
        <translation>Refresh Rate(Hz) ：</translation>
    </message>
    <message>
        <source>DCLK Freq(MHz) ：</source>
        <translation>DCLK Freq(MHz) ：</translation>
    </message>
    <message>
        <source>DCLK Phase ：</source>
        <translation>DCLK Phase ：</translation>
    </message>
    <message>
        <source>GCLK Freq(MHz) ：</source>
        <translation>GCLK Freq(MHz) ：</translation>
    </message>
    <message>
        <source>GCLK Division ：</source>
        <translation>GCLK Division ：</translation>
    </message>
    <message>
        <source>GCLK Multiolier ：</source>
        <translation>GCLK Multiplier ：</translation>
    </message>
    <message>
        <source>Refresh Times ：</source>
        <translation>Refresh Times ：</translation>
    </message>
    <message>
        <source>Grayscale Bits ：</source>
        <translation>Grayscale Bits ：</translation>
    </message>
    <message>
        <source>Grayscale Enhance ：</source>
        <translation>Grayscale Enhance ：</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Open</translation>
    </message>
    <message>
        <source>Row Blank Time ：</source>
        <translation>Row Blank Time ：</translation>
    </message>
    <message>
        <source>Line Change Time ：</source>
        <translation>Line Change Time ：</translation>
    </message>
    <message>
        <source>Lighting End Time ：</source>
        <translation>Lighting End Time ：</translation>
    </message>
</context>
<context>
    <name>CFD455CDisplayClass</name>
    <message>
        <source>CFD455CDisplay</source>
        <translation>CFD455CDisplay</translation>
    </message>
    <message>
        <source>Refresh Rate(Hz) ：</source>
        <translation>Refresh Rate(Hz) ：</translation>
    </message>
    <message>
        <source>DCLK Freq(MHz) ：</source>
        <translation>DCLK Freq(MHz) ：</translation>
    </message>
    <message>
        <source>DCLK Phase ：</source>
        <translation>DCLK Phase ：</translation>
    </message>
    <message>
        <source>GCLK Freq(MHz) ：</source>
        <translation>GCLK Freq(MHz) ：</translation>
    </message>
    <message>
        <source>Mult-Freq</source>
        <translation>Mult-Freq</translation>
    </message>
    <message>
        <source>Mix-Freq</source>
        <translation>Mix-Freq</translation>
    </message>
    <message>
        <source>Grayscale Bits ：</source>
        <translation>Grayscale Bits ：</translation>
    </message>
    <message>
        <source>Refresh Times ：</source>
        <translation>Refresh Times ：</translation>
    </message>
    <message>
        <source>Row Blank Time ：</source>
        <translation>Row Blank Time ：</translation>
    </message>
    <message>
        <source>Line Change Time ：</source>
        <translation>Line Change Time ：</translation>
    </message>
    <message>
        <source>Lighting End Time ：</source>
        <translation>Lighting End Time ：</translation>
    </message>
</context>
<context>
    <name>CardInfoDialog</name>
    <message>
        <source>CardInfoDialog</source>
        <translation>Receiving Card Information</translation>
    </message>
    <message>
        <source>ID ：</source>
        <translation>ID ：</translation>
    </message>
    <message>
        <source>Sending ：</source>
        <translation>Sending ：</translation>
    </message>
    <message>
        <source>Port ：</source>
        <translation>Port ：</translation>
    </message>
    <message>
        <source>X ：</source>
        <translation>X ：</translation>
    </message>
    <message>
        <source>Y ：</source>
        <translation>Y ：</translation>
    </message>
    <message>
        <source>Width ：</source>
        <translation>Width ：</translation>
    </message>
    <message>
        <source>Height ：</source>
        <translation>Height ：</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancel</translation>
    </message>
</context>
<context>
    <name>CardListEntry</name>
    <message>
        <source>This receiving card cannot be put in a card list: sending card, port and receiving card numbers go up to 256.</source>
        <translation>This receiving card cannot be put in a card list: sending card, port and receiving card numbers go up to 256.</translation>
    </message>
</context>
<context>
    <name>CommonDoubleDisplayClass</name>
    <message>
        <source>CommonDoubleDisplay</source>
        <translation>CommonDoubleDisplay</translation>
    </message>
    <message>
        <source>Refresh Rate(Hz) ：</source>
        <translation>Refresh Rate(Hz) ：</translation>
    </message>
    <message>
        <source>Refresh Times ：</source>
        <translation>Refresh Times ：</translation>
    </message>
    <message>
        <source>DCLK Freq(MHz) ：</source>
        <translation>DCLK Freq(MHz) ：</translation>
    </message>
    <message>
        <source>Row Blank Time ：</source>
        <translation>Row Blank Time ：</translation>
    </message>
    <message>
        <source>Line Change Time ：</source>
        <translation>Line Change Time ：</translation>
    </message>
    <message>
        <source>Lighting End Time ：</source>
        <translation>Lighting End Time ：</translation>
    </message>
    <message>
        <source>Gray Level ：</source>
        <translation>Gray Level ：</translation>
    </message>
    <message>
        <source>DCLK Phase ：</source>
        <translation>DCLK Phase ：</translation>
    </message>
    <message>
        <source>Gray Offset ：</source>
        <translation>Gray Offset ：</translation>
    </message>
</context>
<context>
    <name>CommonService</name>
    <message>
        <source>Generic</source>
        <translation>Generic</translation>
    </message>
    <message>
        <source>Commom Chip</source>
        <translation>Common Chip</translation>
    </message>
    <message>
        <source>Dual-Lock Chip</source>
        <translation>Dual-Lock Chip</translation>
    </message>
    <message>
        <source>Hight Refresh Chip</source>
        <translation>High Refresh Chip</translation>
    </message>
    <message>
        <source>Return-to-Zero Code Chip</source>
        <translation>Return-to-Zero Code Chip</translation>
    </message>
</context>
<context>
    <name>CommonSingleDisplay</name>
    <message>
        <source>Refreshing Rate First</source>
        <translation>Refreshing Rate First</translation>
    </message>
    <message>
        <source>Grayscale First</source>
        <translation>Grayscale First</translation>
    </message>
    <message>
        <source>Brightness First</source>
        <translation>Brightness First</translation>
    </message>
</context>
<context>
    <name>CommonSingleDisplayClass</name>
    <message>
        <source>CommonSingleDisplay</source>
        <translation>CommonSingleDisplay</translation>
    </message>
    <message>
        <source>Refresh Rate(Hz) ：</source>
        <translation>Refresh Rate(Hz) ：</translation>
    </message>
    <message>
        <source>DCLK Freq(MHz) ：</source>
        <translation>DCLK Freq(MHz) ：</translation>
    </message>
    <message>
        <source>Refresh Times ：</source>
        <translation>Refresh Times ：</translation>
    </message>
    <message>
        <source>Row Blank Time ：</source>
        <translation>Row Blank Time ：</translation>
    </message>
    <message>
        <source>Line Change Time ：</source>
        <translation>Line Change Time ：</translation>
    </message>
    <message>
        <source>Lighting End Time ：</source>
        <translation>Lighting End Time ：</translation>
    </message>
    <message>
        <source>Gray Level ：</source>
        <translation>Gray Level ：</translation>
    </message>
    <message>
        <source>DCLK Phase ：</source>
        <translation>DCLK Phase ：</translation>
    </message>
    <message>
        <source>Priority Mode ：</source>
        <translation>Priority Mode ：</translation>
    </message>
    <message>
        <source>Gray Offset ：</source>
        <translation>Gray Offset ：</translation>
    </message>
</context>
<context>
    <name>CorvanelSenderConfigPage</name>
    <message numerus="yes">
        <source>Search completed, %1 devices found in total!</source>
        <translation>
            <numerusform>Search completed, %1 device found in total!</numerusform>
            <numerusform>Search completed, %1 devices found in total!</numerusform>
        </translation>
    </message>
    <message>
        <source>Device not found, please check if hardware and network connections are normal!</source>
        <translation>Device not found, please check if hardware and network connections are normal!</translation>
    </message>
    <message>
        <source>Tips</source>
        <translation>Tips</translation>
    </message>
    <message>
        <source>The current device has  been switched!</source>
        <translation>The current device has been switched!</translation>
    </message>
</context>
<context>
    <name>CorvanelSenderConfigPageClass</name>
    <message>
        <source>CorvanelSenderConfigPage</source>
        <translation>CorvanelSenderConfigPage</translation>
    </message>
    <message>
        <source>Sending Card Infos</source>
        <translation>Sending Card Info</translation>
    </message>
    <message>
        <source>Current Device ：</source>
        <translation>Current Device ：</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>Refresh</translation>
    </message>
    <message>
        <source>Confirm</source>
        <translation>Confirm</translation>
    </message>
    <message>
        <source>Serial Num</source>
        <translation>Serial Num</translation>
    </message>
    <message>
        <source>IP Address</source>
        <translation>IP Address</translation>
    </message>
</context>
<context>
    <name>DP3153Display</name>
    <message>
        <source>Single</source>
        <translation>Single</translation>
    </message>
    <message>
        <source>Double</source>
        <translation>Double</translation>
    </message>
</context>
<context>
    <name>DP3153DisplayClass</name>
    <message>
        <source>DP3153Display</source>
        <translation>DP3153Display</translation>
    </message>
    <message>
        <source>Refresh Rate(Hz) ：</source>
        <translation>Refresh Rate(Hz) ：</translation>
    </message>
    <message>
        <source>DCLK Freq(MHz) ：</source>
        <translation>DCLK Freq(MHz) ：</translation>
    </message>
    <message>
        <source>DCLK Phase ：</source>
        <translation>DCLK Phase ：</translation>
    </message>
    <message>
        <source>GCLK Freq(MHz) ：</source>
        <translation>GCLK Freq(MHz) ：</translation>
    </message>
    <message>
        <source>GCLK Division ：</source>
        <translation>GCLK Division ：</translation>
    </message>
    <message>
        <source>Grayscale Bits ：</source>
        <translation>Grayscale Bits ：</translation>
    </message>
    <message>
        <source>Edge Selection ：</source>
        <translation>Edge Selection ：</translation>
    </message>
    <message>
        <source>GCLK Num Per Row ：</source>
        <translation>GCLK Num Per Row ：</translation>
    </message>
    <message>
        <source>Row Blank Time ：</source>
        <translation>Row Blank Time ：</translation>
    </message>
    <message>
        <source>Line Change Time ：</source>
        <translation>Line Change Time ：</translation>
    </message>
    <message>
        <source>Lighting End Time ：</source>
        <translation>Lighting End Time ：</translation>
    </message>
</context>
<context>
    <name>DP3264DisplayClass</name>
    <message>
        <source>DP3264Display</source>
        <translation>DP3264Display</translation>
    </message>
    <message>
        <source>Refresh Rate(Hz) ：</source>
        <translation>Refresh Rate(Hz) ：</translation>
    </message>
    <message>
        <source>DCLK Freq(MHz) ：</source>
        <translation>DCLK Freq(MHz) ：</translation>
    </message>
    <message>
        <source>DCLK Phase ：</source>
        <translation>DCLK Phase ：</translation>
    </message>
    <message>
        <source>GCLK Freq(MHz) ：</source>
        <translation>GCLK Freq(MHz) ：</translation>
    </message>
    <message>
        <source>GCLK Division ：</source>
        <translation>GCLK Division ：</translation>
    </message>
    <message>
        <source>Grayscale Bits ：</source>
        <translation>Grayscale Bits ：</translation>
    </message>
    <message>
        <source>GCLK Num Per Row ：</source>
        <translation>GCLK Num Per Row ：</translation>
    </message>
    <message>
        <source>Row Blank Time ：</source>
        <translation>Row Blank Time ：</translation>
    </message>
    <message>
        <source>Line Change Time ：</source>
        <translation>Line Change Time ：</translation>
    </message>
    <message>
        <source>Lighting End Time ：</source>
        <translation>Lighting End Time ：</translation>
    </message>
</context>
<context>
    <name>DialogTitleBar</name>
    <message>
        <source>DialogTitleBar</source>
        <translation>DialogTitleBar</translation>
    </message>
    <message>
        <source>弹窗标题</source>
        <translation>Dialog Title</translation>
    </message>
</context>
<context>
    <name>DriverQueryDialog</name>
    <message>
        <source>Driver Chip Select</source>
        <translation>Driver Chip Select</translation>
    </message>
    <message>
        <source>ICN Series</source>
        <translation>ICN Series</translation>
    </message>
    <message>
        <source>MBI Series</source>
        <translation>MBI Series</translation>
    </message>
    <message>
        <source>SM Series</source>
        <translation>SM Series</translation>
    </message>
    <message>
        <source>FM Series</source>
        <translation>FM Series</translation>
    </message>
    <message>
        <source>MY Series</source>
        <translation>MY Series</translation>
    </message>
    <message>
        <source>DP Series</source>
        <translation>DP Series</translation>
    </message>
    <message>
        <source>SUM Series</source>
        <translation>SUM Series</translation>
    </message>
    <message>
        <source>R-Z Code</source>
        <translation>R-Z Code</translation>
    </message>
    <message>
        <source>Others</source>
        <translation>Others</translation>
    </message>
</context>
<context>
    <name>DriverQueryDialogClass</name>
    <message>
        <source>DriverQueryDialog</source>
        <translation>Driver Chip Select</translation>
    </message>
    <message>
        <source>Query ：</source>
        <translation>Query ：</translation>
    </message>
    <message>
        <source>Please select the desired chip type first!</source>
        <translation>Please select the desired chip type first!</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancel</translation>
    </message>
</context>
<context>
    <name>FM6363DisplayClass</name>
    <message>
        <source>FM6363Display</source>
        <translation>FM6363Display</translation>
    </message>
    <message>
        <source>Refresh Rate(Hz) ：</source>
        <translation>Refresh Rate(Hz) ：</translation>
    </message>
    <message>
        <source>DCLK Freq(MHz) ：</source>
        <translation>DCLK Freq(MHz) ：</translation>
    </message>
    <message>
        <source>DCLK Phase ：</source>
        <translation>DCLK Phase ：</translation>
    </message>
    <message>
        <source>GCLK Freq(MHz) ：</source>
        <translation>GCLK Freq(MHz) ：</translation>
    </message>
    <message>
        <source>Grayscale Bits ：</source>
        <translation>Grayscale Bits ：</translation>
    </message>
    <message>
        <source>Row Blank Time ：</source>
        <translation>Row Blank Time ：</translation>
    </message>
    <message>
        <source>Line Change Time ：</source>
        <translation>Line Change Time ：</translation>
    </message>
    <message>
        <source>Lighting End Time ：</source>
        <translation>Lighting End Time ：</translation>
    </message>
</context>
<context>
    <name>FlexGridWidget</name>
    <message>
        <source>Sending: %1
Port: %2
Receiving: %3</source>
        <translation>Sending: %1
Port: %2
Receiving: %3</translation>
    </message>
</context>
<context>
    <name>GrayPatternPageClass</name>
    <message>
        <source>Colors</source>
        <translation>Colors</translation>
    </message>
    <message>
        <source>Gray</source>
        <translation>Gray</translation>
    </message>
    <message>
        <source>Gray Value:</source>
        <translation>Gray Value:</translation>
    </message>
    <message>
        <source>Hide Value</source>
        <translation>Hide Value</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>Refresh</translation>
    </message>
    <message>
        <source>Is Auto</source>
        <translation>Is Auto</translation>
    </message>
</context>
<context>
    <name>GridPatternPageClass</name>
    <message>
        <source>GridPatternPage</source>
        <translation>GridPatternPage</translation>
    </message>
    <message>
        <source>Colors</source>
        <translation>Colors</translation>
    </message>
    <message>
        <source>Lines</source>
        <translation>Lines</translation>
    </message>
    <message>
        <source>Horizontal</source>
        <translation>Horizontal</translation>
    </message>
    <message>
        <source>Vertical</source>
        <translation>Vertical</translation>
    </message>
    <message>
        <source>Left Oblique</source>
        <translation>Left Oblique</translation>
    </message>
    <message>
        <source>Right Oblique</source>
        <translation>Right Oblique</translation>
    </message>
    <message>
        <source>Line :</source>
        <translation>Line :</translation>
    </message>
    <message>
        <source>Gap :</source>
        <translation>Gap :</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>Refresh</translation>
    </message>
    <message>
        <source>Is Auto</source>
        <translation>Is Auto</translation>
    </message>
</context>
<context>
    <name>HX8863DisplayClass</name>
    <message>
        <source>HX8863Display</source>
        <translation>HX8863Display</translation>
    </message>
    <message>
        <source>Refresh Rate(Hz) ：</source>
        <translation>Refresh Rate(Hz) ：</translation>
    </message>
    <message>
        <source>DCLK Freq(MHz) ：</source>
        <translation>DCLK Freq(MHz) ：</translation>
    </message>
    <message>
        <source>DCLK Phase ：</source>
        <translation>DCLK Phase ：</translation>
    </message>
    <message>
        <source>GCLK Freq(MHz) ：</source>
        <translation>GCLK Freq(MHz) ：</translation>
    </message>
    <message>
        <source>GCLK Division ：</source>
        <translation>GCLK Division ：</translation>
    </message>
    <message>
        <source>Refresh Times ：</source>
        <translation>Refresh Times ：</translation>
    </message>
    <message>
        <source>Grayscale Bits ：</source>
        <translation>Grayscale Bits ：</translation>
    </message>
    <message>
        <source>Row Blank Time ：</source>
        <translation>Row Blank Time ：</translation>
    </message>
    <message>
        <source>Line Change Time ：</source>
        <translation>Line Change Time ：</translation>
    </message>
    <message>
        <source>Lighting End Time ：</source>
        <translation>Lighting End Time ：</translation>
    </message>
    <message>
        <source>High-Frequency Mode</source>
        <translation>High-Frequency Mode</translation>
    </message>
</context>
<context>
    <name>ICN1063Display</name>
    <message>
        <source>Mode 1</source>
        <translation>Mode 1</translation>
    </message>
    <message>
        <source>Mode 2</source>
        <translation>Mode 2</translation>
    </message>
</context>
<context>
    <name>ICN1063DisplayClass</name>
    <message>
        <source>ICN1063Display</source>
        <translation>ICN1063Display</translation>
    </message>
    <message>
        <source>Refresh Rate(Hz) ：</source>
        <translation>Refresh Rate(Hz) ：</translation>
    </message>
    <message>
        <source>DCLK Freq(MHz) ：</source>
        <translation>DCLK Freq(MHz) ：</translation>
    </message>
    <message>
        <source>DCLK Phase ：</source>
        <translation>DCLK Phase ：</translation>
    </message>
    <message>
        <source>GCLK Freq(MHz) ：</source>
        <translation>GCLK Freq(MHz) ：</translation>
    </message>
    <message>
        <source>Control Mode ：</source>
        <translation>Control Mode ：</translation>
    </message>
    <message>
        <source>Refresh Times ：</source>
        <translation>Refresh Times ：</translation>
    </message>
    <message>
        <source>Grayscale Bits ：</source>
        <translation>Grayscale Bits ：</translation>
    </message>
    <message>
        <source>Row Blank Time ：</source>
        <translation>Row Blank Time ：</translation>
    </message>
    <message>
        <source>Line Change Time ：</source>
        <translation>Line Change Time ：</translation>
    </message>
    <message>
        <source>Lighting End Time ：</source>
        <translation>Lighting End Time ：</translation>
    </message>
</context>
<context>
    <name>ICN1065Display</name>
    <message>
        <source>Mode 1</source>
        <translation>Mode 1</translation>
    </message>
    <message>
        <source>Mode 2</source>
        <translation>Mode 2</translation>
    </message>
</context>
<context>
    <name>ICN1065DisplayClass</name>
    <message>
        <source>ICN1065Display</source>
        <translation>ICN1065Display</translation>
    </message>
    <message>
        <source>Refresh Rate(Hz) ：</source>
        <translation>Refresh Rate(Hz) ：</translation>
    </message>
    <message>
        <source>DCLK Freq(MHz) ：</source>
        <translation>DCLK Freq(MHz) ：</translation>
    </message>
    <message>
        <source>DCLK Phase ：</source>
        <translation>DCLK Phase ：</translation>
    </message>
    <message>
        <source>GCLK Freq(MHz) ：</source>
        <translation>GCLK Freq(MHz) ：</translation>
    </message>
    <message>
        <source>GCLK Division ：</source>
        <translation>GCLK Division ：</translation>
    </message>
    <message>
        <source>Control Mode ：</source>
        <translation>Control Mode ：</translation>
    </message>
    <message>
        <source>Refreshes ：</source>
        <translation>Refreshes ：</translation>
    </message>
    <message>
        <source>Refresh Times ：</source>
        <translation>Refresh Times ：</translation>
    </message>
    <message>
        <source>Grayscale Bits ：</source>
        <translation>Grayscale Bits ：</translation>
    </message>
    <message>
        <source>Row Blank Time ：</source>
        <translation>Row Blank Time ：</translation>
    </message>
    <message>
        <source>Line Change Time ：</source>
        <translation>Line Change Time ：</translation>
    </message>
    <message>
        <source>Lighting End Time ：</source>
        <translation>Lighting End Time ：</translation>
    </message>
</context>
<context>
    <name>ICN1065LDisplayClass</name>
    <message>
        <source>Refresh Rate(Hz) ：</source>
        <translation>Refresh Rate(Hz) ：</translation>
    </message>
    <message>
        <source>Grayscale Bits ：</source>
        <translation>Grayscale Bits ：</translation>
    </message>
    <message>
        <source>DCLK Freq(MHz) ：</source>
        <translation>DCLK Freq(MHz) ：</translation>
    </message>
    <message>
        <source>DCLK Phase ：</source>
        <translation>DCLK Phase ：</translation>
    </message>
    <message>
        <source>GCLK Freq(MHz) ：</source>
        <translation>GCLK Freq(MHz) ：</translation>
    </message>
    <message>
        <source>GCLK Division ：</source>
        <translation>GCLK Division ：</translation>
    </message>
    <message>
        <source>Groups Num ：</source>
        <translation>Groups Num ：</translation>
    </message>
    <message>
        <source>Fra-Insert</source>
        <translation>Fra-Insert</translation>
    </message>
    <message>
        <source>Refresh Rate ：</source>
        <translation>Refresh Rate ：</translation>
    </message>
    <message>
        <source>Customize</source>
        <translation>Customize</translation>
    </message>
    <message>
        <source>Cust-Refresh Rate ：</source>
        <translation>Cust-Refresh Rate ：</translation>
    </message>
    <message>
        <source>Row Blank Time ：</source>
        <translation>Row Blank Time ：</translation>
    </message>
    <message>
        <source>Line Change Time ：</source>
        <translation>Line Change Time ：</translation>
    </message>
    <message>
        <source>Lighting End Time ：</source>
        <translation>Lighting End Time ：</translation>
    </message>
</context>
<context>
    <name>ICN1065SDisplayClass</name>
    <message>
        <source>Refresh Rate(Hz) ：</source>
        <translation>Refresh Rate(Hz) ：</translation>
    </message>
    <message>
        <source>Grayscale Bits ：</source>
        <translation>Grayscale Bits ：</translation>
    </message>
    <message>
        <source>DCLK Freq(MHz) ：</source>
        <translation>DCLK Freq(MHz) ：</translation>
    </message>
    <message>
        <source>DCLK Phase ：</source>
        <translation>DCLK Phase ：</translation>
    </message>
    <message>
        <source>GCLK Freq(MHz) ：</source>
        <translation>GCLK Freq(MHz) ：</translation>
    </message>
    <message>
        <source>GCLK Division ：</source>
        <translation>GCLK Division ：</translation>
    </message>
    <message>
        <source>Enhancement</source>
        <translation>Enhancement</translation>
    </message>
    <message>
        <source>Refresh Rate ：</source>
        <translation>Refresh Rate ：</translation>
    </message>
    <message>
        <source>Customize</source>
        <translation>Customize</translation>
    </message>
    <message>
        <source>Cust-Refresh Rate ：</source>
        <translation>Cust-Refresh Rate ：</translation>
    </message>
    <message>
        <source>Row Blank Time ：</source>
        <translation>Row Blank Time ：</translation>
    </message>
    <message>
        <source>Line Change Time ：</source>
        <translation>Line Change Time ：</translation>
    </message>
    <message>
        <source>Lighting End Time ：</source>
        <translation>Lighting End Time ：</translation>
    </message>
</context>
<context>
    <name>ICN2053DisplayClass</name>
    <message>
        <source>ICN2053Display</source>
        <translation>ICN2053Display</translation>
    </message>
    <message>
        <source>Refresh Rate(Hz) ：</source>
        <translation>Refresh Rate(Hz) ：</translation>
    </message>
    <message>
        <source>DCLK Freq(MHz) ：</source>
        <translation>DCLK Freq(MHz) ：</translation>
    </message>
    <message>
        <source>DCLK Phase ：</source>
        <translation>DCLK Phase ：</translation>
    </message>
    <message>
        <source>GCLK Freq(MHz) ：</source>
        <translation>GCLK Freq(MHz) ：</translation>
    </message>
    <message>
        <source>Grayscale Bits ：</source>
        <translation>Grayscale Bits ：</translation>
    </message>
    <message>
        <source>Refresh Times ：</source>
        <translation>Refresh Times ：</translation>
    </message>
    <message>
        <source>Row Blank Time ：</source>
        <translation>Row Blank Time ：</translation>
    </message>
    <message>
        <source>Line Change Time ：</source>
        <translation>Line Change Time ：</translation>
    </message>
    <message>
        <source>Lighting End Time ：</source>
        <translation>Lighting End Time ：</translation>
    </message>
</context>
<context>
    <name>ICN2065DisplayClass</name>
    <message>
        <source>ICN2065Display</source>
        <translation>ICN2065Display</translation>
    </message>
    <message>
        <source>Refresh Rate(Hz) ：</source>
        <translation>Refresh Rate(Hz) ：</translation>
    </message>
    <message>
        <source>DCLK Freq(MHz) ：</source>
        <translation>DCLK Freq(MHz) ：</translation>
    </message>
    <message>
        <source>DCLK Phase ：</source>
        <translation>DCLK Phase ：</translation>
    </message>
    <message>
        <source>GCLK Freq(MHz) ：</source>
        <translation>GCLK Freq(MHz) ：</translation>
    </message>
    <message>
        <source>GCLK Division ：</source>
        <translation>GCLK Division ：</translation>
    </message>
    <message>
        <source>Grayscale Bits ：</source>
        <translation>Grayscale Bits ：</translation>
    </message>
    <message>
        <source>Refresh Times ：</source>
        <translation>Refresh Times ：</translation>
    </message>
    <message>
        <source>Row Blank Time ：</source>
        <translation>Row Blank Time ：</translation>
    </message>
    <message>
        <source>Line Change Time ：</source>
        <translation>Line Change Time ：</translation>
    </message>
    <message>
        <source>Lighting End Time ：</source>
        <translation>Lighting End Time ：</translation>
    </message>
</context>
<context>
    <name>ICN2153SDisplayClass</name>
    <message>
        <source>Form</source>
        <translation>Form</translation>
    </message>
    <message>
        <source>Refresh Rate(Hz) ：</source>
        <translation>Refresh Rate(Hz) ：</translation>
    </message>
    <message>
        <source>Grayscale Bits ：</source>
        <translation>Grayscale Bits ：</translation>
    </message>
    <message>
        <source>DCLK Freq(MHz) ：</source>
        <translation>DCLK Freq(MHz) ：</translation>
    </message>
    <message>
        <source>DCLK Phase ：</source>
        <translation>DCLK Phase ：</translation>
    </message>
    <message>
        <source>GCLK Freq(MHz) ：</source>
        <translation>GCLK Freq(MHz) ：</translation>
    </message>
    <message>
        <source>GCLK Division ：</source>
        <translation>GCLK Division ：</translation>
    </message>
    <message>
        <source>Enhancement</source>
        <translation>Enhancement</translation>
    </message>
    <message>
        <source>Frame Insertion ：</source>
        <translation>Frame Insertion ：</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Open</translation>
    </message>
    <message>
        <source>Refresh Rate ：</source>
        <translation>Refresh Rate ：</translation>
    </message>
    <message>
        <source>Customize</source>
        <translation>Customize</translation>
    </message>
    <message>
        <source>Cust-Refresh Rate ：</source>
        <translation>Cust-Refresh Rate ：</translation>
    </message>
    <message>
        <source>Row Blank Time ：</source>
        <translation>Row Blank Time ：</translation>
    </message>
    <message>
        <source>Line Change Time ：</source>
        <translation>Line Change Time ：</translation>
    </message>
    <message>
        <source>Lighting End Time ：</source>
        <translation>Lighting End Time ：</translation>
    </message>
</context>
<context>
    <name>ICN2163DisplayClass</name>
    <message>
        <source>ICN2163Display</source>
        <translation>ICN2163Display</translation>
    </message>
    <message>
        <source>Refresh Rate(Hz) ：</source>
        <translation>Refresh Rate(Hz) ：</translation>
    </message>
    <message>
        <source>DCLK Freq(MHz) ：</source>
        <translation>DCLK Freq(MHz) ：</translation>
    </message>
    <message>
        <source>DCLK Phase ：</source>
        <translation>DCLK Phase ：</translation>
    </message>
    <message>
        <source>GCLK Freq(MHz) ：</source>
        <translation>GCLK Freq(MHz) ：</translation>
    </message>
    <message>
        <source>Grayscale Bits ：</source>
        <translation>Grayscale Bits ：</translation>
    </message>
    <message>
        <source>Row Blank Time ：</source>
        <translation>Row Blank Time ：</translation>
    </message>
    <message>
        <source>Line Change Time ：</source>
        <translation>Line Change Time ：</translation>
    </message>
    <message>
        <source>Lighting End Time ：</source>
        <translation>Lighting End Time ：</translation>
    </message>
</context>
<context>
    <name>InerraticScreen</name>
    <message>
        <source>Sending: %1
Port: %2
Receiving: %3
Width: %4
Height: %5</source>
        <translation>Sending: %1
Port: %2
Receiving: %3
Width: %4
Height: %5</translation>
    </message>
    <message>
        <source>Sending:
Null
Width: %1
Height: %2</source>
        <translation>Sending:
Null
Width: %1
Height: %2</translation>
    </message>
    <message>
        <source>Sending:
Port:
Receiving:0
Width: %1
Height: %2</source>
        <translation>Sending:
Port:
Receiving:0
Width: %1
Height: %2</translation>
    </message>
    <message>
        <source>Standard</source>
        <translation>Standard</translation>
    </message>
    <message>
        <source>Complex</source>
        <translation>Complex</translation>
    </message>
    <message>
        <source>X：</source>
        <translation>X：</translation>
    </message>
    <message>
        <source>Y：</source>
        <translation>Y：</translation>
    </message>
    <message>
        <source>Rows：</source>
        <translation>Rows：</translation>
    </message>
    <message>
        <source>Columns：</source>
        <translation>Columns：</translation>
    </message>
    <message>
        <source>Sending Card</source>
        <translation>Sending Card</translation>
    </message>
    <message>
        <source>Card Number ：</source>
        <translation>Card Number ：</translation>
    </message>
    <message>
        <source>Port Number ：</source>
        <translation>Port Number ：</translation>
    </message>
    <message>
        <source>Receiving Card</source>
        <translation>Receiving Card</translation>
    </message>
    <message>
        <source>Width ：</source>
        <translation>Width ：</translation>
    </message>
    <message>
        <source>As Column</source>
        <translation>As Column</translation>
    </message>
    <message>
        <source>Height ：</source>
        <translation>Height ：</translation>
    </message>
    <message>
        <source>As Row</source>
        <translation>As Row</translation>
    </message>
    <message>
        <source>Set Blank</source>
        <translation>Set Blank</translation>
    </message>
    <message>
        <source>Instant Options</source>
        <translation>Instant Options</translation>
    </message>
    <message>
        <source>Hide Lines</source>
        <translation>Hide Lines</translation>
    </message>
    <message>
        <source>Reset All</source>
        <translation>Reset All</translation>
    </message>
    <message>
        <source>Quick Connect ：</source>
        <translation>Quick Connect ：</translation>
    </message>
    <message>
        <source>Tips</source>
        <translation>Tips</translation>
    </message>
    <message>
        <source>A port chain holds at most 256 receiving cards.</source>
        <translation>A port chain holds at most 256 receiving cards.</translation>
    </message>
    <message>
        <source>The function is not yet open!</source>
        <translation>The function is not yet open!</translation>
    </message>
</context>
<context>
    <name>IrregularBoxDialog</name>
    <message>
        <source>The stored layout has more data groups than a cabinet holds (128); only the first 128 are shown.</source>
        <translation>The stored layout has more data groups than a cabinet holds (128); only the first 128 are shown.</translation>
    </message>
    <message>
        <source>Please create a list of data groups and try again!</source>
        <translation>Please create a list of data groups and try again!</translation>
    </message>
    <message>
        <source>Please select a cell first and try again!</source>
        <translation>Please select a cell first and try again!</translation>
    </message>
    <message>
        <source>A cabinet holds at most 128 data groups; reduce the rows or columns and try again!</source>
        <translation>A cabinet holds at most 128 data groups; reduce the rows or columns and try again!</translation>
    </message>
    <message>
        <source>Every data group needs an ID from 0 to 127. Please correct it and try again!</source>
        <translation>Every data group needs an ID from 0 to 127. Please correct it and try again!</translation>
    </message>
    <message>
        <source>The group ID cannot be duplicated. Please correct it and try again!</source>
        <translation>The group ID cannot be duplicated. Please correct it and try again!</translation>
    </message>
    <message>
        <source>Question</source>
        <translation>Question</translation>
    </message>
    <message>
        <source>There are gaps or overlaps between the ports, are you sure you want to save this configuration?</source>
        <translation>There are gaps or overlaps between the ports, are you sure you want to save this configuration?</translation>
    </message>
    <message>
        <source>Tips</source>
        <translation>Tips</translation>
    </message>
    <message>
        <source>A data group can start at most 32767 pixels from the cabinet&apos;s corner. Please reduce the widths or heights and try again!</source>
        <translation>A data group can start at most 32767 pixels from the cabinet&apos;s corner. Please reduce the widths or heights and try again!</translation>
    </message>
</context>
<context>
    <name>IrregularBoxDialogClass</name>
    <message>
        <source>Construct Cabinet</source>
        <translation>Construct Cabinet</translation>
    </message>
    <message>
        <source>IrregularBoxDialog</source>
        <translation>Construct Cabinet</translation>
    </message>
    <message>
        <source>Data Group Num</source>
        <translation>Data Group Num</translation>
    </message>
    <message>
        <source>Rows ：</source>
        <translation>Rows ：</translation>
    </message>
    <message>
        <source>Columns ：</source>
        <translation>Columns ：</translation>
    </message>
    <message>
        <source>Auto ID A</source>
        <translation>Auto ID A</translation>
    </message>
    <message>
        <source>Auto ID B</source>
        <translation>Auto ID B</translation>
    </message>
    <message>
        <source>Data Group Infos</source>
        <translation>Data Group Info</translation>
    </message>
    <message>
        <source>ID ：</source>
        <translation>ID ：</translation>
    </message>
    <message>
        <source>X ：</source>
        <translation>X ：</translation>
    </message>
    <message>
        <source>Y ：</source>
        <translation>Y ：</translation>
    </message>
    <message>
        <source>Width ：</source>
        <translation>Width ：</translation>
    </message>
    <message>
        <source>Height ：</source>
        <translation>Height ：</translation>
    </message>
    <message>
        <source>As Column</source>
        <translation>As Column</translation>
    </message>
    <message>
        <source>As Row</source>
        <translation>As Row</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancel</translation>
    </message>
</context>
<context>
    <name>IrregularScreen</name>
    <message>
        <source>Sending</source>
        <translation>Sending</translation>
    </message>
    <message>
        <source>Port</source>
        <translation>Port</translation>
    </message>
    <message>
        <source>Receiving</source>
        <translation>Receiving</translation>
    </message>
    <message>
        <source>X</source>
        <translation>X</translation>
    </message>
    <message>
        <source>Y</source>
        <translation>Y</translation>
    </message>
    <message>
        <source>Width</source>
        <translation>Width</translation>
    </message>
    <message>
        <source>Height</source>
        <translation>Height</translation>
    </message>
    <message>
        <source>Question</source>
        <translation>Question</translation>
    </message>
    <message>
        <source>Tips</source>
        <translation>Tips</translation>
    </message>
    <message>
        <source>The list is full (256 cards).</source>
        <translation>The list is full (256 cards).</translation>
    </message>
    <message>
        <source>Create New Card</source>
        <translation>Create New Card</translation>
    </message>
    <message>
        <source>Edit Card Infos</source>
        <translation>Edit Card Info</translation>
    </message>
    <message>
        <source>There is no receiving card in the list, so it cannot be edited!</source>
        <translation>There is no receiving card in the list, so it cannot be edited!</translation>
    </message>
    <message>
        <source>Please select the receiving card that needs to be edited first!</source>
        <translation>Please select the receiving card that needs to be edited first!</translation>
    </message>
    <message>
        <source>There is no receiving card in the list anymore!</source>
        <translation>There is no receiving card in the list anymore!</translation>
    </message>
    <message>
        <source>Please select the receiving card that needs to be deleted first!</source>
        <translation>Please select the receiving card that needs to be deleted first!</translation>
    </message>
    <message>
        <source>Are you sure you want to delete the current row in the list?</source>
        <translation>Are you sure you want to delete the current row in the list?</translation>
    </message>
    <message>
        <source>Are you sure you want to clear all data in the list?</source>
        <translation>Are you sure you want to clear all data in the list?</translation>
    </message>
</context>
<context>
    <name>IrregularScreenClass</name>
    <message>
        <source>IrregularScreen</source>
        <translation>IrregularScreen</translation>
    </message>
    <message>
        <source>Standard</source>
        <translation>Standard</translation>
    </message>
    <message>
        <source>Complex</source>
        <translation>Complex</translation>
    </message>
    <message>
        <source>Scale ：</source>
        <translation>Scale ：</translation>
    </message>
    <message>
        <source>Hide Lines</source>
        <translation>Hide Lines</translation>
    </message>
    <message>
        <source>Receiving Card</source>
        <translation>Receiving Card</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Clear</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Edit</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Delete</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Add</translation>
    </message>
</context>
<context>
    <name>LightnessSettingDialog</name>
    <message>
        <source>LightnessSettingDialog</source>
        <translation>Screen Brightness Settings</translation>
    </message>
    <message>
        <source>Screen Brightness Settings</source>
        <translation>Screen Brightness Settings</translation>
    </message>
    <message>
        <source>Brightness ：</source>
        <translation>Brightness ：</translation>
    </message>
    <message>
        <source>Constrast Ratio ：</source>
        <translation>Contrast Ratio ：</translation>
    </message>
    <message>
        <source>Color Temperature ：</source>
        <translation>Color Temperature ：</translation>
    </message>
    <message>
        <source>Gamma Value ：</source>
        <translation>Gamma Value ：</translation>
    </message>
    <message>
        <source>Warm Tone</source>
        <translation>Warm Tone</translation>
    </message>
    <message>
        <source>Cool Tone</source>
        <translation>Cool Tone</translation>
    </message>
    <message>
        <source>Customize</source>
        <translation>Customize</translation>
    </message>
    <message>
        <source>Save To Hardware</source>
        <translation>Save To Hardware</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>Question</source>
        <translation>Question</translation>
    </message>
    <message>
        <source>Are you sure you want to save parameters to hardware?</source>
        <translation>Are you sure you want to save parameters to hardware?</translation>
    </message>
    <message>
        <source>Parameters sent successfully!</source>
        <translation>Parameters sent successfully!</translation>
    </message>
    <message>
        <source>Parameters sending failed!
Error : </source>
        <translation>Parameters sending failed!
Error : </translation>
    </message>
</context>
<context>
    <name>MBI5253DisplayClass</name>
    <message>
        <source>MBI5253Display</source>
        <translation>MBI5253Display</translation>
    </message>
    <message>
        <source>Refresh Rate(Hz) ：</source>
        <translation>Refresh Rate(Hz) ：</translation>
    </message>
    <message>
        <source>DCLK Freq(MHz) ：</source>
        <translation>DCLK Freq(MHz) ：</translation>
    </message>
    <message>
        <source>DCLK Phase ：</source>
        <translation>DCLK Phase ：</translation>
    </message>
    <message>
        <source>GCLK Freq(MHz) ：</source>
        <translation>GCLK Freq(MHz) ：</translation>
    </message>
    <message>
        <source>GCLK Mult-Frequency</source>
        <translation>GCLK Mult-Frequency</translation>
    </message>
    <message>
        <source>Grayscale Bits ：</source>
        <translation>Grayscale Bits ：</translation>
    </message>
    <message>
        <source>Refresh Times ：</source>
        <translation>Refresh Times ：</translation>
    </message>
    <message>
        <source>Row Blank Time ：</source>
        <translation>Row Blank Time ：</translation>
    </message>
    <message>
        <source>Line Change Time ：</source>
        <translation>Line Change Time ：</translation>
    </message>
    <message>
        <source>Lighting End Time ：</source>
        <translation>Lighting End Time ：</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>Version: %1</source>
        <translation>Version: %1</translation>
    </message>
    <message>
        <source>Work Mode: %1    Comm Mode:%2    %3</source>
        <translation>Work Mode: %1    Comm Mode:%2    %3</translation>
    </message>
    <message>
        <source>MainWindow</source>
        <translation>Pivora</translation>
    </message>
    <message>
        <source>Receive Config</source>
        <translation>Receive Config</translation>
    </message>
    <message>
        <source>Screen Create</source>
        <translation>Screen Create</translation>
    </message>
    <message>
        <source>Device Infos</source>
        <translation>Device Info</translation>
    </message>
    <message>
        <source>Monitoring</source>
        <translation>Monitoring</translation>
    </message>
    <message>
        <source>Multi-Func Card</source>
        <translation>Multi-Func Card</translation>
    </message>
    <message>
        <source>Android</source>
        <translation>Android</translation>
    </message>
    <message>
        <source>IOS</source>
        <translation>IOS</translation>
    </message>
    <message>
        <source>Scan QR code to download app and publish programs after module is configured.</source>
        <translation>Scan QR code to download app and publish programs after module is configured.</translation>
    </message>
    <message>
        <source>Screen Test</source>
        <translation>Screen Test</translation>
    </message>
    <message>
        <source>System Settings</source>
        <translation>System Settings</translation>
    </message>
    <message>
        <source>No device Found!</source>
        <translation>No device Found!</translation>
    </message>
    <message>
        <source>Reconnect</source>
        <translation>Reconnect</translation>
    </message>
    <message>
        <source>No device found!</source>
        <translation>No device found!</translation>
    </message>
    <message>
        <source>Device connected</source>
        <translation>Device connected</translation>
    </message>
    <message>
        <source>Work Mode:RGB24   Comm Mode:Ethernet   Current IP:%1   Serial Num:%2</source>
        <translation>Work Mode:RGB24   Comm Mode:Ethernet   Current IP:%1   Serial Num:%2</translation>
    </message>
    <message>
        <source>Serial Port</source>
        <translation>Serial Port</translation>
    </message>
    <message>
        <source>Ethernet</source>
        <translation>Ethernet</translation>
    </message>
    <message>
        <source>IP: %1  Port: %2</source>
        <translation>IP: %1  Port: %2</translation>
    </message>
    <message>
        <source>Device disconnected!</source>
        <translation>Device disconnected!</translation>
    </message>
    <message>
        <source>Not set</source>
        <translation>Not set</translation>
    </message>
    <message>
        <source>Add your device under &quot;Device Infos&quot;, in the list &quot;Devices to Search&quot;.</source>
        <translation>Add your device under &quot;Device Info&quot;, in the list &quot;Devices to Search&quot;.</translation>
    </message>
    <message>
        <source>Choose how the device is connected in &quot;System Settings&quot;, then press &quot;Reconnect&quot;.</source>
        <translation>Choose how the device is connected in &quot;System Settings&quot;, then press &quot;Reconnect&quot;.</translation>
    </message>
</context>
<context>
    <name>MonitorInfoPage</name>
    <message>
        <source>MonitorInfoPage</source>
        <translation>MonitorInfoPage</translation>
    </message>
</context>
<context>
    <name>MoreSettingsDialog</name>
    <message>
        <source>Warning</source>
        <translation>Warning</translation>
    </message>
    <message>
        <source>The password is incorrect!</source>
        <translation>The password is incorrect!</translation>
    </message>
    <message>
        <source>MoreSettingDialog</source>
        <translation>Additional Function</translation>
    </message>
    <message>
        <source>Additonal Function</source>
        <translation>Additional Function</translation>
    </message>
    <message>
        <source>No Signal Display ：</source>
        <translation>No Signal Display ：</translation>
    </message>
    <message>
        <source>Fade In Starting ：</source>
        <translation>Fade In Starting ：</translation>
    </message>
    <message>
        <source>DCLK Duty Cycle ：</source>
        <translation>DCLK Duty Cycle ：</translation>
    </message>
    <message>
        <source>Second Clock Phase ：</source>
        <translation>Second Clock Phase ：</translation>
    </message>
    <message>
        <source>Data Groups ：</source>
        <translation>Data Groups ：</translation>
    </message>
    <message>
        <source>Video Source Frame Rate(Hz) ：</source>
        <translation>Video Source Frame Rate(Hz) ：</translation>
    </message>
    <message>
        <source>Image Rotation ：</source>
        <translation>Image Rotation ：</translation>
    </message>
    <message>
        <source>Frame Gap Time(us) ：</source>
        <translation>Frame Gap Time(us) ：</translation>
    </message>
    <message>
        <source>Correction By Point ：</source>
        <translation>Correction By Point ：</translation>
    </message>
    <message>
        <source>Short Edge Position ：</source>
        <translation>Short Edge Position ：</translation>
    </message>
    <message>
        <source>Front Points Lighting Order</source>
        <translation>Front Points Lighting Order</translation>
    </message>
    <message>
        <source>Second Clock Enabled</source>
        <translation>Second Clock Enabled</translation>
    </message>
    <message>
        <source>Last Frame</source>
        <translation>Last Frame</translation>
    </message>
    <message>
        <source>Blank Screen</source>
        <translation>Blank Screen</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Open</translation>
    </message>
    <message>
        <source>0 Degree</source>
        <translation>0 Degree</translation>
    </message>
    <message>
        <source>90 Degrees</source>
        <translation>90 Degrees</translation>
    </message>
    <message>
        <source>180 Degrees</source>
        <translation>180 Degrees</translation>
    </message>
    <message>
        <source>270 Degrees</source>
        <translation>270 Degrees</translation>
    </message>
    <message>
        <source>No Correction</source>
        <translation>No Correction</translation>
    </message>
    <message>
        <source>Brightness</source>
        <translation>Brightness</translation>
    </message>
    <message>
        <source>Chroma</source>
        <translation>Chroma</translation>
    </message>
    <message>
        <source>Left</source>
        <translation>Left</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>Right</translation>
    </message>
    <message>
        <source>Advanced...</source>
        <translation>Advanced...</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancel</translation>
    </message>
</context>
<context>
    <name>MosQueryDialog</name>
    <message>
        <source>Decoding Chip Select</source>
        <translation>Decoding Chip Select</translation>
    </message>
    <message>
        <source>Others</source>
        <translation>Others</translation>
    </message>
    <message>
        <source>ICN Series</source>
        <translation>ICN Series</translation>
    </message>
    <message>
        <source>SM Series</source>
        <translation>SM Series</translation>
    </message>
    <message>
        <source>DB Series</source>
        <translation>DB Series</translation>
    </message>
    <message>
        <source>DP Series</source>
        <translation>DP Series</translation>
    </message>
    <message>
        <source>RuiChips</source>
        <translation>RuiChips</translation>
    </message>
</context>
<context>
    <name>MosQueryDialogClass</name>
    <message>
        <source>MosQueryDialog</source>
        <translation>Decoding Chip Select</translation>
    </message>
    <message>
        <source>Query ：</source>
        <translation>Query ：</translation>
    </message>
    <message>
        <source>Please select the desired chip type first!</source>
        <translation>Please select the desired chip type first!</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancel</translation>
    </message>
</context>
<context>
    <name>MultifunctionPage</name>
    <message>
        <source>MultifunctionpPage</source>
        <translation>MultifunctionpPage</translation>
    </message>
</context>
<context>
    <name>PartnerDeviceListEditor</name>
    <message>
        <source>Devices to Search</source>
        <translation>Devices to Search</translation>
    </message>
    <message>
        <source>Only the devices listed here are searched, each on its own port (6000 unless given). A device without a serial number is shown under its IP address.</source>
        <translation>Only the devices listed here are searched, each on its own port (6000 unless given). A device without a serial number is shown under its IP address.</translation>
    </message>
    <message>
        <source>IP Address</source>
        <translation>IP Address</translation>
    </message>
    <message>
        <source>Serial Num</source>
        <translation>Serial Num</translation>
    </message>
    <message>
        <source>Port</source>
        <translation>Port</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Add</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Remove</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Save</translation>
    </message>
    <message>
        <source>Row %1: the IP address must be four numbers from 0 to 255 separated by dots.</source>
        <translation>Row %1: the IP address must be four numbers from 0 to 255 separated by dots.</translation>
    </message>
    <message>
        <source>Row %1: the port must be a whole number from 1 to 65535.</source>
        <translation>Row %1: the port must be a whole number from 1 to 65535.</translation>
    </message>
    <message>
        <source>Row %1: the serial number may hold at most 20 Latin-1 characters.</source>
        <translation>Row %1: the serial number may hold at most 20 Latin-1 characters.</translation>
    </message>
    <message>
        <source>Tips</source>
        <translation>Tips</translation>
    </message>
    <message numerus="yes">
        <source>The list is saved; the next search tries these %1 devices.</source>
        <translation>
            <numerusform>The list is saved; the next search tries this %1 device.</numerusform>
            <numerusform>The list is saved; the next search tries these %1 devices.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>The next search tries these %1 devices, but the list could not be written to &quot;%2&quot;.</source>
        <translation>
            <numerusform>The next search tries this %1 device, but the list could not be written to &quot;%2&quot;.</numerusform>
            <numerusform>The next search tries these %1 devices, but the list could not be written to &quot;%2&quot;.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>PasswordDialog</name>
    <message>
        <source>PasswordDialog</source>
        <translation>Password Input</translation>
    </message>
    <message>
        <source>Password Input</source>
        <translation>Password Input</translation>
    </message>
    <message>
        <source>Password ：</source>
        <translation>Password ：</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancel</translation>
    </message>
</context>
<context>
    <name>PlaceholderChipPanel</name>
    <message>
        <source>The parameter panel of this driver chip (%1) is not available in this build.</source>
        <translation>The parameter panel of this driver chip (%1) is not available in this build.</translation>
    </message>
</context>
<context>
    <name>PortExchangeDialog</name>
    <message>
        <source>Tips</source>
        <translation>Tips</translation>
    </message>
    <message>
        <source>The data groups of this cabinet cannot be exchanged: check the cabinet size, split style and module size (at most 101 data groups).</source>
        <translation>The data groups of this cabinet cannot be exchanged: check the cabinet size, split style and module size (at most 101 data groups).</translation>
    </message>
    <message>
        <source>The test pattern window could not be created!</source>
        <translation>The test pattern window could not be created!</translation>
    </message>
    <message>
        <source>Please click on cell in the list above according to the position displayed in white on the screen.</source>
        <translation>Please click on cell in the list above according to the position displayed in white on the screen.</translation>
    </message>
    <message>
        <source>Please fill in cell of the list above with number displayed on the screen.</source>
        <translation>Please fill in cell of the list above with number displayed on the screen.</translation>
    </message>
    <message>
        <source>Null Ports Count : %1</source>
        <translation>Null Ports Count : %1</translation>
    </message>
    <message>
        <source>Port numbers must be whole numbers from 1 to %1!</source>
        <translation>Port numbers must be whole numbers from 1 to %1!</translation>
    </message>
    <message>
        <source>Question</source>
        <translation>Question</translation>
    </message>
    <message>
        <source>The port list is empty or there are duplicate IDs. Do you want to continue the operation?</source>
        <translation>The port list is empty or there are duplicate IDs. Do you want to continue the operation?</translation>
    </message>
    <message>
        <source>The display is correct?</source>
        <translation>The display is correct?</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Error</translation>
    </message>
    <message>
        <source>Parameters sending failed!
Error : </source>
        <translation>Parameters sending failed!
Error : </translation>
    </message>
    <message>
        <source>PortExchangeDialog</source>
        <translation>Data Group Exchange</translation>
    </message>
    <message>
        <source>Data Group Exchange</source>
        <translation>Data Group Exchange</translation>
    </message>
    <message>
        <source>Manual</source>
        <translation>Manual</translation>
    </message>
    <message>
        <source>Auto</source>
        <translation>Auto</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Reset</translation>
    </message>
    <message>
        <source>NULL</source>
        <translation>NULL</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Undo</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Apply</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancel</translation>
    </message>
</context>
<context>
    <name>ProcessRing</name>
    <message>
        <source>Working</source>
        <translation>Working</translation>
    </message>
</context>
<context>
    <name>QEL7720_AdvancedSettings</name>
    <message>
        <source>QEL7720 Advanced Settings</source>
        <translation>QEL7720 Advanced Settings</translation>
    </message>
    <message>
        <source>Tips</source>
        <translation>Tips</translation>
    </message>
    <message>
        <source>The flash data is empty!!</source>
        <translation>The flash data is empty!!</translation>
    </message>
    <message>
        <source>Parameters read successfully!</source>
        <translation>Parameters read successfully!</translation>
    </message>
    <message>
        <source>The DVDD code %1 has no voltage; the DVDD selection was kept.</source>
        <translation>The DVDD code %1 has no voltage; the DVDD selection was kept.</translation>
    </message>
</context>
<context>
    <name>QEL7720_AdvancedSettingsClass</name>
    <message>
        <source>QEL7720_AdvancedSettings</source>
        <translation>QEL7720 Advanced Settings</translation>
    </message>
    <message>
        <source>Trans：</source>
        <translation>Trans：</translation>
    </message>
    <message>
        <source>Netport：</source>
        <translation>Netport：</translation>
    </message>
    <message>
        <source>Rev ID：</source>
        <translation>Rev ID：</translation>
    </message>
    <message>
        <source>VRef：</source>
        <translation>VRef：</translation>
    </message>
    <message>
        <source>VDD_Pll：</source>
        <translation>VDD_Pll：</translation>
    </message>
    <message>
        <source>DVDD：</source>
        <translation>DVDD：</translation>
    </message>
    <message>
        <source>VDD_PS：</source>
        <translation>VDD_PS：</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>Default</translation>
    </message>
    <message>
        <source>Readback</source>
        <translation>Readback</translation>
    </message>
    <message>
        <source>Write</source>
        <translation>Write</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Close</translation>
    </message>
</context>
<context>
    <name>QEL7720_UpdateFlash</name>
    <message>
        <source>QEL7720 Flash Update</source>
        <translation>QEL7720 Flash Update</translation>
    </message>
    <message>
        <source>Open File</source>
        <translation>Open File</translation>
    </message>
    <message>
        <source>Tips</source>
        <translation>Tips</translation>
    </message>
    <message>
        <source>Failed to open the file!</source>
        <translation>Failed to open the file!</translation>
    </message>
    <message>
        <source>Failed to read the file!</source>
        <translation>Failed to read the file!</translation>
    </message>
    <message>
        <source>Please load file first!</source>
        <translation>Please load file first!</translation>
    </message>
    <message>
        <source>data(*.bin)|*.bin</source>
        <translation>data(*.bin)|*.bin</translation>
    </message>
</context>
<context>
    <name>QEL7720_UpdateFlashClass</name>
    <message>
        <source>QEL7720_UpdateFlash</source>
        <translation>QEL7720 Flash Update</translation>
    </message>
    <message>
        <source>Trans：</source>
        <translation>Trans：</translation>
    </message>
    <message>
        <source>Netport：</source>
        <translation>Netport：</translation>
    </message>
    <message>
        <source>Rev ID：</source>
        <translation>Rev ID：</translation>
    </message>
    <message>
        <source>File Path：</source>
        <translation>File Path：</translation>
    </message>
    <message>
        <source>Write</source>
        <translation>Write</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Close</translation>
    </message>
</context>
<context>
    <name>QelMessageBox</name>
    <message>
        <source>QelMessageBox</source>
        <translation>Message</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>Ok</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Yes</translation>
    </message>
    <message>
        <source>No</source>
        <translation>No</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancel</translation>
    </message>
</context>
<context>
    <name>RGBExchangeDialog</name>
    <message>
        <source>Tips</source>
        <translation>Tips</translation>
    </message>
    <message>
        <source>There is no screen to send the colour order to; it is kept and goes out with the next Send.</source>
        <translation>There is no screen to send the colour order to; it is kept and goes out with the next Send.</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Error</translation>
    </message>
    <message>
        <source>Parameters sending failed!
Error : </source>
        <translation>Parameters sending failed!
Error : </translation>
    </message>
    <message>
        <source>Parameters sent successfully!</source>
        <translation>Parameters sent successfully!</translation>
    </message>
    <message>
        <source>RGBExchangeDialog</source>
        <translation>RGB Order Swap</translation>
    </message>
    <message>
        <source>RGB Order Swap</source>
        <translation>RGB Order Swap</translation>
    </message>
    <message>
        <source>Channel 1 ：</source>
        <translation>Channel 1 ：</translation>
    </message>
    <message>
        <source>Channel 2 ：</source>
        <translation>Channel 2 ：</translation>
    </message>
    <message>
        <source>Channel 3 ：</source>
        <translation>Channel 3 ：</translation>
    </message>
    <message>
        <source>Red</source>
        <translation>Red</translation>
    </message>
    <message>
        <source>Green</source>
        <translation>Green</translation>
    </message>
    <message>
        <source>Blue</source>
        <translation>Blue</translation>
    </message>
    <message>
        <source>Send</source>
        <translation>Send</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Close</translation>
    </message>
</context>
<context>
    <name>RT5965_5966DisplayClass</name>
    <message>
        <source>RT5965_5966Display</source>
        <translation>RT5965_5966Display</translation>
    </message>
    <message>
        <source>Refresh Rate(Hz) ：</source>
        <translation>Refresh Rate(Hz) ：</translation>
    </message>
    <message>
        <source>DCLK Freq(MHz) ：</source>
        <translation>DCLK Freq(MHz) ：</translation>
    </message>
    <message>
        <source>DCLK Phase ：</source>
        <translation>DCLK Phase ：</translation>
    </message>
    <message>
        <source>GCLK Freq(MHz) ：</source>
        <translation>GCLK Freq(MHz) ：</translation>
    </message>
    <message>
        <source>Super Grayscale Mode</source>
        <translation>Super Grayscale Mode</translation>
    </message>
    <message>
        <source>Grayscale Bits ：</source>
        <translation>Grayscale Bits ：</translation>
    </message>
    <message>
        <source>Refresh Times ：</source>
        <translation>Refresh Times ：</translation>
    </message>
    <message>
        <source>Row Blank Time ：</source>
        <translation>Row Blank Time ：</translation>
    </message>
    <message>
        <source>Line Change Time ：</source>
        <translation>Line Change Time ：</translation>
    </message>
    <message>
        <source>Lighting End Time ：</source>
        <translation>Lighting End Time ：</translation>
    </message>
</context>
<context>
    <name>ReadCardDialog</name>
    <message>
        <source>ReadCardDialog</source>
        <translation>Read From Receiving Card</translation>
    </message>
    <message>
        <source>Read From Receiving Card</source>
        <translation>Read From Receiving Card</translation>
    </message>
    <message>
        <source>Sending Card ：</source>
        <translation>Sending Card ：</translation>
    </message>
    <message>
        <source>Sending Port ：</source>
        <translation>Sending Port ：</translation>
    </message>
    <message>
        <source>Receiving Card ：</source>
        <translation>Receiving Card ：</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancel</translation>
    </message>
</context>
<context>
    <name>ReceiverConfigPage</name>
    <message>
        <source>No Split</source>
        <translation>No Split</translation>
    </message>
    <message>
        <source>2 Split</source>
        <translation>2 Split</translation>
    </message>
    <message>
        <source>3 Split</source>
        <translation>3 Split</translation>
    </message>
    <message>
        <source>4 Split</source>
        <translation>4 Split</translation>
    </message>
    <message>
        <source>5 Split</source>
        <translation>5 Split</translation>
    </message>
    <message>
        <source>6 Split</source>
        <translation>6 Split</translation>
    </message>
    <message>
        <source>7 Split</source>
        <translation>7 Split</translation>
    </message>
    <message>
        <source>8 Split</source>
        <translation>8 Split</translation>
    </message>
    <message>
        <source>Left To Right</source>
        <translation>Left To Right</translation>
    </message>
    <message>
        <source>Right To Left</source>
        <translation>Right To Left</translation>
    </message>
    <message>
        <source>Top To Bottom</source>
        <translation>Top To Bottom</translation>
    </message>
    <message>
        <source>Bottom To Top</source>
        <translation>Bottom To Top</translation>
    </message>
    <message>
        <source>File Path</source>
        <translation>File Path</translation>
    </message>
    <message>
        <source>Signal Swap</source>
        <translation>Signal Swap</translation>
    </message>
    <message>
        <source>Additonal Fun</source>
        <translation>Additional Functions</translation>
    </message>
    <message>
        <source>Driver Parameters</source>
        <translation>Driver Parameters</translation>
    </message>
    <message>
        <source>Decoding Parameters</source>
        <translation>Decoding Parameters</translation>
    </message>
    <message>
        <source>Tips</source>
        <translation>Tips</translation>
    </message>
    <message>
        <source>The cabinet size %1 x %2 in the loaded parameters is outside what the page accepts; it is shown as %3 x %4 and will be sent as shown.</source>
        <translation>The cabinet size %1 x %2 in the loaded parameters is outside what the page accepts; it is shown as %3 x %4 and will be sent as shown.</translation>
    </message>
    <message>
        <source>Loading size exceeds the limit, please modify before proceeding!</source>
        <translation>Loading size exceeds the limit, please modify before proceeding!</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Error</translation>
    </message>
    <message>
        <source>Parameters sending failed!
Error: </source>
        <translation>Parameters sending failed!
Error: </translation>
    </message>
    <message>
        <source>Question</source>
        <translation>Question</translation>
    </message>
    <message>
        <source>Do you really want to save the configurations into flash?</source>
        <translation>Do you really want to save the configurations into flash?</translation>
    </message>
    <message>
        <source>Parameters saving failed!
Error: </source>
        <translation>Parameters saving failed!
Error: </translation>
    </message>
    <message>
        <source>Parameters saved successfully!</source>
        <translation>Parameters saved successfully!</translation>
    </message>
    <message>
        <source>Reading failed, please check if the serial number input or device connection is normal!
Error : </source>
        <translation>Reading failed, please check if the serial number input or device connection is normal!
Error : </translation>
    </message>
    <message>
        <source>Readed successfully, datas has been reloaded!</source>
        <translation>Read successfully, the data has been reloaded!</translation>
    </message>
    <message>
        <source>Load configuration</source>
        <translation>Load configuration</translation>
    </message>
    <message>
        <source>config(*.disp)|*.disp</source>
        <translation>config(*.disp)|*.disp</translation>
    </message>
    <message>
        <source>Loading failed, please check if the specified file is working properly!</source>
        <translation>Loading failed, please check if the specified file is working properly!</translation>
    </message>
    <message>
        <source>Loaded successfully!</source>
        <translation>Loaded successfully!</translation>
    </message>
    <message>
        <source>Save configuration</source>
        <translation>Save configuration</translation>
    </message>
    <message>
        <source>File saving failed, please check if the specified path is functioning properly!</source>
        <translation>File saving failed, please check if the specified path is functioning properly!</translation>
    </message>
    <message>
        <source>File saved successfully!</source>
        <translation>File saved successfully!</translation>
    </message>
    <message>
        <source>File does not exist, the record will be removed soon!</source>
        <translation>File does not exist, the record will be removed soon!</translation>
    </message>
    <message>
        <source>File loading failed, please check if the specified file is working properly!</source>
        <translation>File loading failed, please check if the specified file is working properly!</translation>
    </message>
    <message>
        <source>File loaded successfully!</source>
        <translation>File loaded successfully!</translation>
    </message>
    <message>
        <source>Export to USB drive</source>
        <translation>Export to USB drive</translation>
    </message>
    <message>
        <source>Config(*.bin)|*.bin</source>
        <translation>Config(*.bin)|*.bin</translation>
    </message>
    <message>
        <source>File open failed!</source>
        <translation>File open failed!</translation>
    </message>
    <message>
        <source>Export failed!
Error: </source>
        <translation>Export failed!
Error: </translation>
    </message>
    <message>
        <source>Export completed!</source>
        <translation>Export completed!</translation>
    </message>
    <message>
        <source>Current width exceeds the loading limit!</source>
        <translation>Current width exceeds the loading limit!</translation>
    </message>
    <message>
        <source>Current split num is invalid!</source>
        <translation>Current split num is invalid!</translation>
    </message>
    <message>
        <source>Module width is 0, please check the module information!</source>
        <translation>Module width is 0, please check the module information!</translation>
    </message>
    <message>
        <source>Current width is not an integer multiple of split num!</source>
        <translation>Current width is not an integer multiple of split num!</translation>
    </message>
    <message>
        <source>Current width is not an integer multiple of module width!</source>
        <translation>Current width is not an integer multiple of module width!</translation>
    </message>
    <message>
        <source>Current width complies with setting rules!</source>
        <translation>Current width complies with setting rules!</translation>
    </message>
    <message>
        <source>Current height exceeds the loading limit!</source>
        <translation>Current height exceeds the loading limit!</translation>
    </message>
    <message>
        <source>Module height is 0, please check the module information!</source>
        <translation>Module height is 0, please check the module information!</translation>
    </message>
    <message>
        <source>Current height is not an integer multiple of module height!</source>
        <translation>Current height is not an integer multiple of module height!</translation>
    </message>
    <message>
        <source>Current height complies with setting rules!</source>
        <translation>Current height complies with setting rules!</translation>
    </message>
    <message>
        <source>Parallel</source>
        <translation>Parallel</translation>
    </message>
    <message>
        <source>R-Z Code</source>
        <translation>R-Z Code</translation>
    </message>
    <message>
        <source>3 color 16 dot serial</source>
        <translation>3 color 16 dot serial</translation>
    </message>
    <message>
        <source>3 color 12 dot serial</source>
        <translation>3 color 12 dot serial</translation>
    </message>
    <message>
        <source>3 color 8 dot serial</source>
        <translation>3 color 8 dot serial</translation>
    </message>
    <message>
        <source>3 color 4 dot serial</source>
        <translation>3 color 4 dot serial</translation>
    </message>
    <message>
        <source>3 color 2 dot serial</source>
        <translation>3 color 2 dot serial</translation>
    </message>
    <message>
        <source>3 color 1 dot serial</source>
        <translation>3 color 1 dot serial</translation>
    </message>
    <message>
        <source>Static</source>
        <translation>Static</translation>
    </message>
    <message>
        <source>%1 Scan</source>
        <translation>%1 Scan</translation>
    </message>
    <message>
        <source>%1 * %2</source>
        <translation>%1 * %2</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Yes</translation>
    </message>
    <message>
        <source>No</source>
        <translation>No</translation>
    </message>
</context>
<context>
    <name>ReceiverConfigPageClass</name>
    <message>
        <source>ReceiverConfigPage</source>
        <translation>ReceiverConfigPage</translation>
    </message>
    <message>
        <source>Cabinet Information</source>
        <translation>Cabinet Information</translation>
    </message>
    <message>
        <source>Group Swap</source>
        <translation>Group Swap</translation>
    </message>
    <message>
        <source>Regular</source>
        <translation>Regular</translation>
    </message>
    <message>
        <source>Width(pix)：</source>
        <translation>Width(pix)：</translation>
    </message>
    <message>
        <source>&lt;=</source>
        <translation>&lt;=</translation>
    </message>
    <message>
        <source>Height(pix)：</source>
        <translation>Height(pix)：</translation>
    </message>
    <message>
        <source>Split Style：</source>
        <translation>Split Style：</translation>
    </message>
    <message>
        <source>Cascade：</source>
        <translation>Cascade：</translation>
    </message>
    <message>
        <source>Irregular</source>
        <translation>Irregular</translation>
    </message>
    <message>
        <source>Group Num：</source>
        <translation>Group Num：</translation>
    </message>
    <message>
        <source>Construct</source>
        <translation>Construct</translation>
    </message>
    <message>
        <source>Performance Settings</source>
        <translation>Performance Settings</translation>
    </message>
    <message>
        <source>More Settings</source>
        <translation>More Settings</translation>
    </message>
    <message>
        <source>Brightness Percent ：</source>
        <translation>Brightness Percent ：</translation>
    </message>
    <message>
        <source>%</source>
        <translation>%</translation>
    </message>
    <message>
        <source>Minimum OE ：</source>
        <translation>Minimum OE ：</translation>
    </message>
    <message>
        <source>ns</source>
        <translation>ns</translation>
    </message>
    <message>
        <source>Module Information</source>
        <translation>Module Information</translation>
    </message>
    <message>
        <source>Module Type ：</source>
        <translation>Module Type ：</translation>
    </message>
    <message>
        <source>Driver Chip ：</source>
        <translation>Driver Chip ：</translation>
    </message>
    <message>
        <source>Driver Class ：</source>
        <translation>Driver Class ：</translation>
    </message>
    <message>
        <source>Decoding ：</source>
        <translation>Decoding ：</translation>
    </message>
    <message>
        <source>Scan Mode ：</source>
        <translation>Scan Mode ：</translation>
    </message>
    <message>
        <source>Module Size ：</source>
        <translation>Module Size ：</translation>
    </message>
    <message>
        <source>Breaks ：</source>
        <translation>Breaks ：</translation>
    </message>
    <message>
        <source>Double-Clock ：</source>
        <translation>Double-Clock ：</translation>
    </message>
    <message>
        <source>Exist Null ：</source>
        <translation>Exist Null ：</translation>
    </message>
    <message>
        <source>Details</source>
        <translation>Details</translation>
    </message>
    <message>
        <source>RGB Swap</source>
        <translation>RGB Swap</translation>
    </message>
    <message>
        <source>History Files</source>
        <translation>History Files</translation>
    </message>
    <message>
        <source>*</source>
        <translation>*</translation>
    </message>
    <message>
        <source>Double click to load file content.</source>
        <translation>Double click to load file content.</translation>
    </message>
    <message>
        <source>Smart Settings</source>
        <translation>Smart Settings</translation>
    </message>
    <message>
        <source>Send Config</source>
        <translation>Send Config</translation>
    </message>
    <message>
        <source>Synchronization</source>
        <translation>Synchronization</translation>
    </message>
    <message>
        <source>Load</source>
        <translation>Load</translation>
    </message>
    <message>
        <source>Load File</source>
        <translation>Load File</translation>
    </message>
    <message>
        <source>Save File</source>
        <translation>Save File</translation>
    </message>
    <message>
        <source>Save U-Disk</source>
        <translation>Save U-Disk</translation>
    </message>
    <message>
        <source>Read Back</source>
        <translation>Read Back</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Save</translation>
    </message>
    <message>
        <source>Send</source>
        <translation>Send</translation>
    </message>
</context>
<context>
    <name>RevParamConfTypeDialog</name>
    <message>
        <source>Screen</source>
        <translation>Screen</translation>
    </message>
    <message>
        <source>Sending</source>
        <translation>Sending</translation>
    </message>
    <message>
        <source>Port</source>
        <translation>Port</translation>
    </message>
    <message>
        <source>Receiving</source>
        <translation>Receiving</translation>
    </message>
    <message>
        <source>X</source>
        <translation>X</translation>
    </message>
    <message>
        <source>Y</source>
        <translation>Y</translation>
    </message>
    <message>
        <source>Width</source>
        <translation>Width</translation>
    </message>
    <message>
        <source>Height</source>
        <translation>Height</translation>
    </message>
    <message>
        <source>All Cards In The Screen</source>
        <translation>All Cards In The Screen</translation>
    </message>
    <message>
        <source>Odd Column</source>
        <translation>Odd Column</translation>
    </message>
    <message>
        <source>Even Column</source>
        <translation>Even Column</translation>
    </message>
    <message>
        <source>Odd Row</source>
        <translation>Odd Row</translation>
    </message>
    <message>
        <source>Even Row</source>
        <translation>Even Row</translation>
    </message>
    <message>
        <source>Screen %1</source>
        <translation>Screen %1</translation>
    </message>
    <message>
        <source>Standard</source>
        <translation>Standard</translation>
    </message>
    <message>
        <source>Complex</source>
        <translation>Complex</translation>
    </message>
    <message>
        <source>Tips</source>
        <translation>Tips</translation>
    </message>
    <message>
        <source>There is no specified receiving card to send. Please select at least one card and try again!</source>
        <translation>There is no specified receiving card to send. Please select at least one card and try again!</translation>
    </message>
    <message>
        <source>RevParamConfTypeDialog</source>
        <translation>Send Options</translation>
    </message>
    <message>
        <source>Send Options</source>
        <translation>Send Options</translation>
    </message>
    <message>
        <source>All Cards</source>
        <translation>All Cards</translation>
    </message>
    <message>
        <source>Specify Screen</source>
        <translation>Specify Screen</translation>
    </message>
    <message>
        <source>Specify Cards</source>
        <translation>Specify Cards</translation>
    </message>
    <message>
        <source>Reset the starting coordinate of cards as (0,0)</source>
        <translation>Reset the starting coordinate of cards as (0,0)</translation>
    </message>
    <message>
        <source>Screen：</source>
        <translation>Screen：</translation>
    </message>
    <message>
        <source>Type：</source>
        <translation>Type：</translation>
    </message>
    <message>
        <source>* Click on cell in the list below to select the receiving card!</source>
        <translation>* Click on cell in the list below to select the receiving card!</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Delete</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Clear</translation>
    </message>
    <message>
        <source>* Please check if receiving card infos in the list below meets your expectations!</source>
        <translation>* Please check that the receiving card info in the list below meets your expectations!</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancel</translation>
    </message>
</context>
<context>
    <name>RyxCoreAPI</name>
    <message>
        <source>Ok(%1).</source>
        <translation>Ok(%1).</translation>
    </message>
    <message>
        <source>XML instance create failed(%1).</source>
        <translation>XML instance create failed(%1).</translation>
    </message>
    <message>
        <source>File create failed(%1).</source>
        <translation>File create failed(%1).</translation>
    </message>
    <message>
        <source>Open file failed(%1).</source>
        <translation>Open file failed(%1).</translation>
    </message>
    <message>
        <source>Read file failed(%1).</source>
        <translation>Read file failed(%1).</translation>
    </message>
    <message>
        <source>Write file failed(%1).</source>
        <translation>Write file failed(%1).</translation>
    </message>
    <message>
        <source>File format error(%1).</source>
        <translation>File format error(%1).</translation>
    </message>
    <message>
        <source>Invalid parameter(%1).</source>
        <translation>Invalid parameter(%1).</translation>
    </message>
    <message>
        <source>Invalid parameter for receiving card(%1).</source>
        <translation>Invalid parameter for receiving card(%1).</translation>
    </message>
    <message>
        <source>No receiving card(%1).</source>
        <translation>No receiving card(%1).</translation>
    </message>
    <message>
        <source>Failed to create buffer for receiving card(%1).</source>
        <translation>Failed to create buffer for receiving card(%1).</translation>
    </message>
    <message>
        <source>Not meeting requirements for upgrade the receiving card(%1).</source>
        <translation>Not meeting requirements for upgrade the receiving card(%1).</translation>
    </message>
    <message>
        <source>Verification failed for receiving card upgrade program(%1).</source>
        <translation>Verification failed for receiving card upgrade program(%1).</translation>
    </message>
    <message>
        <source>Error data format for receiving card&apos;s flash(%1).</source>
        <translation>Error data format for receiving card&apos;s flash(%1).</translation>
    </message>
    <message>
        <source>Save data into receiving card&apos;s flash failed(%1).</source>
        <translation>Save data into receiving card&apos;s flash failed(%1).</translation>
    </message>
    <message>
        <source>No sending card(%1).</source>
        <translation>No sending card(%1).</translation>
    </message>
    <message>
        <source>Verification failed for sending card upgrade program(%1).</source>
        <translation>Verification failed for sending card upgrade program(%1).</translation>
    </message>
    <message>
        <source>No communication object(%1).</source>
        <translation>No communication object(%1).</translation>
    </message>
    <message>
        <source>Invalid parameter for communication(%1).</source>
        <translation>Invalid parameter for communication(%1).</translation>
    </message>
    <message>
        <source>Failed to create buffer for communication(%1).</source>
        <translation>Failed to create buffer for communication(%1).</translation>
    </message>
    <message>
        <source>Failed to create communication event(%1).</source>
        <translation>Failed to create communication event(%1).</translation>
    </message>
    <message>
        <source>Checksum of communication is error(%1).</source>
        <translation>Checksum of communication is error(%1).</translation>
    </message>
    <message>
        <source>Communication data error(%1).</source>
        <translation>Communication data error(%1).</translation>
    </message>
    <message>
        <source>Communication data check failed(%1).</source>
        <translation>Communication data check failed(%1).</translation>
    </message>
    <message>
        <source>No USB device(%1).</source>
        <translation>No USB device(%1).</translation>
    </message>
    <message>
        <source>Failed to open USB(%1).</source>
        <translation>Failed to open USB(%1).</translation>
    </message>
    <message>
        <source>USB write error(%1).</source>
        <translation>USB write error(%1).</translation>
    </message>
    <message>
        <source>USB read error(%1).</source>
        <translation>USB read error(%1).</translation>
    </message>
    <message>
        <source>USB read none data(%1).</source>
        <translation>USB read none data(%1).</translation>
    </message>
    <message>
        <source>Failed to open serial port(%1).</source>
        <translation>Failed to open serial port(%1).</translation>
    </message>
    <message>
        <source>Failed to configure serial port(%1).</source>
        <translation>Failed to configure serial port(%1).</translation>
    </message>
    <message>
        <source>Serial port write error(%1).</source>
        <translation>Serial port write error(%1).</translation>
    </message>
    <message>
        <source>Serial port read error(%1).</source>
        <translation>Serial port read error(%1).</translation>
    </message>
    <message>
        <source>Serial port read none data(%1).</source>
        <translation>Serial port read none data(%1).</translation>
    </message>
    <message>
        <source>Socket connection failed(%1).</source>
        <translation>Socket connection failed(%1).</translation>
    </message>
    <message>
        <source>Socket start error(%1).</source>
        <translation>Socket start error(%1).</translation>
    </message>
    <message>
        <source>Socket write error(%1).</source>
        <translation>Socket write error(%1).</translation>
    </message>
    <message>
        <source>Socket read error(%1).</source>
        <translation>Socket read error(%1).</translation>
    </message>
    <message>
        <source>Unknown error(%1).</source>
        <translation>Unknown error(%1).</translation>
    </message>
    <message>
        <source>No device is connected. %1</source>
        <translation>No device is connected. %1</translation>
    </message>
</context>
<context>
    <name>SM16169SHDisplayClass</name>
    <message>
        <source>SM16169SHDisplay</source>
        <translation>SM16169SHDisplay</translation>
    </message>
    <message>
        <source>Refresh Rate(Hz) ：</source>
        <translation>Refresh Rate(Hz) ：</translation>
    </message>
    <message>
        <source>DCLK Freq(MHz) ：</source>
        <translation>DCLK Freq(MHz) ：</translation>
    </message>
    <message>
        <source>DCLK Phase ：</source>
        <translation>DCLK Phase ：</translation>
    </message>
    <message>
        <source>GCLK Freq(MHz) ：</source>
        <translation>GCLK Freq(MHz) ：</translation>
    </message>
    <message>
        <source>GCLK Division ：</source>
        <translation>GCLK Division ：</translation>
    </message>
    <message>
        <source>Grayscale Bits ：</source>
        <translation>Grayscale Bits ：</translation>
    </message>
    <message>
        <source>Row Scan Grayscale ：</source>
        <translation>Row Scan Grayscale ：</translation>
    </message>
    <message>
        <source>SubFrame Rate ：</source>
        <translation>SubFrame Rate ：</translation>
    </message>
    <message>
        <source>Row Blank Time ：</source>
        <translation>Row Blank Time ：</translation>
    </message>
    <message>
        <source>Line Change Time ：</source>
        <translation>Line Change Time ：</translation>
    </message>
    <message>
        <source>Lighting End Time ：</source>
        <translation>Lighting End Time ：</translation>
    </message>
</context>
<context>
    <name>SM16380DisplayClass</name>
    <message>
        <source>SM16380Display</source>
        <translation>SM16380Display</translation>
    </message>
    <message>
        <source>Refresh Rate(Hz) ：</source>
        <translation>Refresh Rate(Hz) ：</translation>
    </message>
    <message>
        <source>DCLK Freq(MHz) ：</source>
        <translation>DCLK Freq(MHz) ：</translation>
    </message>
    <message>
        <source>DCLK Phase ：</source>
        <translation>DCLK Phase ：</translation>
    </message>
    <message>
        <source>GCLK Freq(MHz) ：</source>
        <translation>GCLK Freq(MHz) ：</translation>
    </message>
    <message>
        <source>Grayscale Bits ：</source>
        <translation>Grayscale Bits ：</translation>
    </message>
    <message>
        <source>Refresh Times ：</source>
        <translation>Refresh Times ：</translation>
    </message>
    <message>
        <source>Row Blank Time ：</source>
        <translation>Row Blank Time ：</translation>
    </message>
    <message>
        <source>Line Change Time ：</source>
        <translation>Line Change Time ：</translation>
    </message>
    <message>
        <source>Lighting End Time ：</source>
        <translation>Lighting End Time ：</translation>
    </message>
</context>
<context>
    <name>SM16380SHDisplayClass</name>
    <message>
        <source>SM16380SHDisplay</source>
        <translation>SM16380SHDisplay</translation>
    </message>
    <message>
        <source>Refresh Rate(Hz) ：</source>
        <translation>Refresh Rate(Hz) ：</translation>
    </message>
    <message>
        <source>DCLK Freq(MHz) ：</source>
        <translation>DCLK Freq(MHz) ：</translation>
    </message>
    <message>
        <source>DCLK Phase ：</source>
        <translation>DCLK Phase ：</translation>
    </message>
    <message>
        <source>GCLK Freq(MHz) ：</source>
        <translation>GCLK Freq(MHz) ：</translation>
    </message>
    <message>
        <source>GCLK Division ：</source>
        <translation>GCLK Division ：</translation>
    </message>
    <message>
        <source>Grayscale Bits ：</source>
        <translation>Grayscale Bits ：</translation>
    </message>
    <message>
        <source>Row Scan Grayscale ：</source>
        <translation>Row Scan Grayscale ：</translation>
    </message>
    <message>
        <source>SubFrame Rate ：</source>
        <translation>SubFrame Rate ：</translation>
    </message>
    <message>
        <source>Row Blank Time ：</source>
        <translation>Row Blank Time ：</translation>
    </message>
    <message>
        <source>Line Change Time ：</source>
        <translation>Line Change Time ：</translation>
    </message>
    <message>
        <source>Lighting End Time ：</source>
        <translation>Lighting End Time ：</translation>
    </message>
</context>
<context>
    <name>SM16389DisplayClass</name>
    <message>
        <source>SM16389Display</source>
        <translation>SM16389Display</translation>
    </message>
    <message>
        <source>Refresh Rate(Hz) ：</source>
        <translation>Refresh Rate(Hz) ：</translation>
    </message>
    <message>
        <source>DCLK Freq(MHz) ：</source>
        <translation>DCLK Freq(MHz) ：</translation>
    </message>
    <message>
        <source>DCLK Phase ：</source>
        <translation>DCLK Phase ：</translation>
    </message>
    <message>
        <source>GCLK Freq(MHz) ：</source>
        <translation>GCLK Freq(MHz) ：</translation>
    </message>
    <message>
        <source>GCLK Division ：</source>
        <translation>GCLK Division ：</translation>
    </message>
    <message>
        <source>Grayscale Bits ：</source>
        <translation>Grayscale Bits ：</translation>
    </message>
    <message>
        <source>Row Scan Grayscale ：</source>
        <translation>Row Scan Grayscale ：</translation>
    </message>
    <message>
        <source>Row Blank Time ：</source>
        <translation>Row Blank Time ：</translation>
    </message>
    <message>
        <source>Line Change Time ：</source>
        <translation>Line Change Time ：</translation>
    </message>
    <message>
        <source>Lighting End Time ：</source>
        <translation>Lighting End Time ：</translation>
    </message>
</context>
<context>
    <name>SM16509_389SFDisplayClass</name>
    <message>
        <source>SM16509_389SFDisplay</source>
        <translation>SM16509_389SFDisplay</translation>
    </message>
    <message>
        <source>Refresh Rate(Hz) ：</source>
        <translation>Refresh Rate(Hz) ：</translation>
    </message>
    <message>
        <source>DCLK Freq(MHz) ：</source>
        <translation>DCLK Freq(MHz) ：</translation>
    </message>
    <message>
        <source>DCLK Phase ：</source>
        <translation>DCLK Phase ：</translation>
    </message>
    <message>
        <source>GCLK Freq(MHz) ：</source>
        <translation>GCLK Freq(MHz) ：</translation>
    </message>
    <message>
        <source>GCLK Division ：</source>
        <translation>GCLK Division ：</translation>
    </message>
    <message>
        <source>Grayscale Bits ：</source>
        <translation>Grayscale Bits ：</translation>
    </message>
    <message>
        <source>Row Scan Grayscale ：</source>
        <translation>Row Scan Grayscale ：</translation>
    </message>
    <message>
        <source>Row Blank Time ：</source>
        <translation>Row Blank Time ：</translation>
    </message>
    <message>
        <source>Line Change Time ：</source>
        <translation>Line Change Time ：</translation>
    </message>
    <message>
        <source>Lighting End Time ：</source>
        <translation>Lighting End Time ：</translation>
    </message>
</context>
<context>
    <name>ScreenCreatePage</name>
    <message>
        <source>Tab 1</source>
        <translation>Tab 1</translation>
    </message>
    <message>
        <source>ScreenCreatePage</source>
        <translation>ScreenCreatePage</translation>
    </message>
    <message>
        <source>Quantity：</source>
        <translation>Quantity：</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Apply</translation>
    </message>
    <message>
        <source>Brightness</source>
        <translation>Brightness</translation>
    </message>
    <message>
        <source>Load File</source>
        <translation>Load File</translation>
    </message>
    <message>
        <source>Save File</source>
        <translation>Save File</translation>
    </message>
    <message>
        <source>Save U-Disk</source>
        <translation>Save U-Disk</translation>
    </message>
    <message>
        <source>Read Back</source>
        <translation>Read Back</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Save</translation>
    </message>
    <message>
        <source>Send</source>
        <translation>Send</translation>
    </message>
    <message>
        <source>Screen %1</source>
        <translation>Screen %1</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Error</translation>
    </message>
    <message>
        <source>The number of screens could not be set to %1.</source>
        <translation>The number of screens could not be set to %1.</translation>
    </message>
    <message>
        <source>Load Configuration</source>
        <translation>Load Configuration</translation>
    </message>
    <message>
        <source>Config(*.json)|*.json;</source>
        <translation>Config(*.json)|*.json;</translation>
    </message>
    <message>
        <source>File loading failed, please check if the specified file is working properly!</source>
        <translation>File loading failed, please check if the specified file is working properly!</translation>
    </message>
    <message>
        <source>Tips</source>
        <translation>Tips</translation>
    </message>
    <message>
        <source>File loaded successfully!</source>
        <translation>File loaded successfully!</translation>
    </message>
    <message>
        <source>Save Configuration</source>
        <translation>Save Configuration</translation>
    </message>
    <message>
        <source>File saving failed, please check if the specified path is functioning properly!</source>
        <translation>File saving failed, please check if the specified path is functioning properly!</translation>
    </message>
    <message>
        <source>File saved successfully!</source>
        <translation>File saved successfully!</translation>
    </message>
    <message>
        <source>Export to USB drive</source>
        <translation>Export to USB drive</translation>
    </message>
    <message>
        <source>Config(*.bin)|*.bin</source>
        <translation>Config(*.bin)|*.bin</translation>
    </message>
    <message>
        <source>File open failed!</source>
        <translation>File open failed!</translation>
    </message>
    <message>
        <source>Export failed!
Error: </source>
        <translation>Export failed!
Error: </translation>
    </message>
    <message>
        <source>Export completed!</source>
        <translation>Export completed!</translation>
    </message>
    <message>
        <source>Parameters send failed!
Error : </source>
        <translation>Parameters send failed!
Error : </translation>
    </message>
    <message>
        <source>Question</source>
        <translation>Question</translation>
    </message>
    <message>
        <source>Do you really want to save the configurations into flash?</source>
        <translation>Do you really want to save the configurations into flash?</translation>
    </message>
    <message>
        <source>Parameters saving failed!
Error : </source>
        <translation>Parameters saving failed!
Error : </translation>
    </message>
    <message>
        <source>Parameters saved successfully!</source>
        <translation>Parameters saved successfully!</translation>
    </message>
    <message>
        <source>Reading failed, please check if the serial number input or device connection is normal!
Error : </source>
        <translation>Reading failed, please check if the serial number input or device connection is normal!
Error : </translation>
    </message>
    <message>
        <source>Read successful, data has been reloaded!</source>
        <translation>Read successful, data has been reloaded!</translation>
    </message>
</context>
<context>
    <name>ScreenGraphicsView</name>
    <message>
        <source>Sending: %1<byte value="xd"/>
Port: %2<byte value="xd"/>
Receiving: %3</source>
        <translation>Sending: %1<byte value="xd"/>
Port: %2<byte value="xd"/>
Receiving: %3</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Start</translation>
    </message>
    <message>
        <source>End</source>
        <translation>End</translation>
    </message>
</context>
<context>
    <name>ScreenTestDialog</name>
    <message>
        <source>Tips</source>
        <translation>Tips</translation>
    </message>
    <message>
        <source>The test pattern window could not be created!</source>
        <translation>The test pattern window could not be created!</translation>
    </message>
    <message>
        <source>Screen Test</source>
        <translation>Screen Test</translation>
    </message>
</context>
<context>
    <name>ScreenTestDialogClass</name>
    <message>
        <source>ScreenTestDialog</source>
        <translation>Screen Test</translation>
    </message>
    <message>
        <source>X：</source>
        <translation>X：</translation>
    </message>
    <message>
        <source>Y：</source>
        <translation>Y：</translation>
    </message>
    <message>
        <source>Width：</source>
        <translation>Width：</translation>
    </message>
    <message>
        <source>Height：</source>
        <translation>Height：</translation>
    </message>
    <message>
        <source>Top Most</source>
        <translation>Top Most</translation>
    </message>
    <message>
        <source>Hide View</source>
        <translation>Hide View</translation>
    </message>
    <message>
        <source>Screen Shot</source>
        <translation>Screen Shot</translation>
    </message>
    <message>
        <source>Gray</source>
        <translation>Gray</translation>
    </message>
    <message>
        <source>Grid</source>
        <translation>Grid</translation>
    </message>
    <message>
        <source>Streaks</source>
        <translation>Streaks</translation>
    </message>
    <message>
        <source>Lattice</source>
        <translation>Lattice</translation>
    </message>
    <message>
        <source>Aging</source>
        <translation>Aging</translation>
    </message>
</context>
<context>
    <name>SenderConfigPage</name>
    <message>
        <source>Num</source>
        <translation>Num</translation>
    </message>
    <message>
        <source>Device Type</source>
        <translation>Device Type</translation>
    </message>
    <message>
        <source>Version</source>
        <translation>Version</translation>
    </message>
    <message>
        <source>Sending</source>
        <translation>Sending</translation>
    </message>
    <message>
        <source>Port</source>
        <translation>Port</translation>
    </message>
    <message>
        <source>Tips</source>
        <translation>Tips</translation>
    </message>
    <message>
        <source>Found %1 sending card in total!</source>
        <translation>Found %1 sending card in total!</translation>
    </message>
    <message>
        <source>Found %1 receiving card in total!</source>
        <translation>Found %1 receiving card in total!</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Error</translation>
    </message>
    <message>
        <source>
Error : </source>
        <translation>
Error : </translation>
    </message>
    <message>
        <source>The device is busy with another operation, please try again when it has finished!</source>
        <translation>The device is busy with another operation, please try again when it has finished!</translation>
    </message>
    <message>
        <source>Parameters sent successfully!</source>
        <translation>Parameters sent successfully!</translation>
    </message>
    <message>
        <source>Parameters sent failed!
Error : </source>
        <translation>Parameters sent failed!
Error : </translation>
    </message>
    <message>
        <source>Open program file</source>
        <translation>Open program file</translation>
    </message>
    <message>
        <source>Program file(*.bin)|*.bin</source>
        <translation>Program file(*.bin)|*.bin</translation>
    </message>
    <message>
        <source>Question</source>
        <translation>Question</translation>
    </message>
    <message>
        <source>Are you sure you want to upgrade FPGA using the program file %1 ?</source>
        <translation>Are you sure you want to upgrade FPGA using the program file %1 ?</translation>
    </message>
    <message>
        <source>Are you sure you want to upgrade MCU using the program file %1 ?</source>
        <translation>Are you sure you want to upgrade MCU using the program file %1 ?</translation>
    </message>
</context>
<context>
    <name>SenderConfigPageClass</name>
    <message>
        <source>SenderConfigPage</source>
        <translation>SenderConfigPage</translation>
    </message>
    <message>
        <source>Sending Card Infos</source>
        <translation>Sending Card Info</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>Refresh</translation>
    </message>
    <message>
        <source>Device Type ：</source>
        <translation>Device Type ：</translation>
    </message>
    <message>
        <source>FPGA Version ：</source>
        <translation>FPGA Version ：</translation>
    </message>
    <message>
        <source>MCU Version ：</source>
        <translation>MCU Version ：</translation>
    </message>
    <message>
        <source>Upgrade FPGA</source>
        <translation>Upgrade FPGA</translation>
    </message>
    <message>
        <source>Upgrade MCU</source>
        <translation>Upgrade MCU</translation>
    </message>
    <message>
        <source>Location ：</source>
        <translation>Location ：</translation>
    </message>
    <message>
        <source>Loading Size ：</source>
        <translation>Loading Size ：</translation>
    </message>
    <message>
        <source>Device Resolution</source>
        <translation>Device Resolution</translation>
    </message>
    <message>
        <source>Resolution ：</source>
        <translation>Resolution ：</translation>
    </message>
    <message>
        <source>GPU Resolution ：</source>
        <translation>GPU Resolution ：</translation>
    </message>
    <message>
        <source>Customize</source>
        <translation>Customize</translation>
    </message>
    <message>
        <source>Refresh Rate ：</source>
        <translation>Refresh Rate ：</translation>
    </message>
    <message>
        <source>Set</source>
        <translation>Set</translation>
    </message>
    <message>
        <source>Receiving Card Infos</source>
        <translation>Receiving Card Info</translation>
    </message>
</context>
<context>
    <name>SenderConfigPageWorkObj</name>
    <message>
        <source>Upgrade cancelled: the program in flash is incomplete, please upgrade again!</source>
        <translation>Upgrade cancelled: the program in flash is incomplete, please upgrade again!</translation>
    </message>
    <message>
        <source>Searching ...</source>
        <translation>Searching ...</translation>
    </message>
    <message>
        <source>Searching, %1 ...</source>
        <translation>Searching, %1 ...</translation>
    </message>
    <message>
        <source>Reading information ...</source>
        <translation>Reading information ...</translation>
    </message>
    <message>
        <source>Erasing ...</source>
        <translation>Erasing ...</translation>
    </message>
    <message>
        <source>Writing ...</source>
        <translation>Writing ...</translation>
    </message>
    <message>
        <source>Upgraded successfully!</source>
        <translation>Upgraded successfully!</translation>
    </message>
    <message>
        <source>Upgraded failed!</source>
        <translation>Upgraded failed!</translation>
    </message>
    <message>
        <source>Upgrading ...</source>
        <translation>Upgrading ...</translation>
    </message>
    <message>
        <source>The file is larger than the card takes: at most %1 bytes.</source>
        <translation>The file is larger than the card takes: at most %1 bytes.</translation>
    </message>
</context>
<context>
    <name>SignalExchangeDialog</name>
    <message>
        <source>SignalExchangeDialog</source>
        <translation>Signal Swap</translation>
    </message>
    <message>
        <source>Signal Swap</source>
        <translation>Signal Swap</translation>
    </message>
    <message>
        <source>First Group</source>
        <translation>First Group</translation>
    </message>
    <message>
        <source>Second Group</source>
        <translation>Second Group</translation>
    </message>
    <message>
        <source>Third Group</source>
        <translation>Third Group</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancel</translation>
    </message>
</context>
<context>
    <name>SmartSettingDialog</name>
    <message>
        <source>Smart Settings</source>
        <translation>Smart Settings</translation>
    </message>
    <message>
        <source>Smart Settings %1</source>
        <translation>Smart Settings %1</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Next</translation>
    </message>
    <message>
        <source>Tips</source>
        <translation>Tips</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Error</translation>
    </message>
    <message>
        <source>Parameters sending failed!
Error : </source>
        <translation>Parameters sending failed!
Error : </translation>
    </message>
    <message>
        <source>Please fill in the correct number of serial chips!</source>
        <translation>Please fill in the correct number of serial chips!</translation>
    </message>
    <message>
        <source>Please select a signal port within the data sets!</source>
        <translation>Please select a signal port within the data sets!</translation>
    </message>
    <message>
        <source>Finish</source>
        <translation>Finish</translation>
    </message>
    <message>
        <source>Setup has been completed, please check if the LED display is normal!</source>
        <translation>Setup has been completed, please check if the LED display is normal!</translation>
    </message>
    <message>
        <source>Question</source>
        <translation>Question</translation>
    </message>
    <message>
        <source>The operation may not be completed yet. Are you sure you want to exit the smart settings?</source>
        <translation>The operation may not be completed yet. Are you sure you want to exit the smart settings?</translation>
    </message>
    <message>
        <source>The rows lit per break do not fit the rows lit and the module width!</source>
        <translation>The rows lit per break do not fit the rows lit and the module width!</translation>
    </message>
    <message>
        <source>The module width is too large for the rows per break!</source>
        <translation>The module width is too large for the rows per break!</translation>
    </message>
    <message>
        <source>The module has more points than a receiving card can hold (at most 1024)!</source>
        <translation>The module has more points than a receiving card can hold (at most 1024)!</translation>
    </message>
    <message>
        <source>The module has more scan lines than the test pattern can show!</source>
        <translation>The module has more scan lines than the test pattern can show!</translation>
    </message>
</context>
<context>
    <name>SmartSettingDialogClass</name>
    <message>
        <source>SmartSettingDialog</source>
        <translation>Smart Settings</translation>
    </message>
    <message>
        <source>Previous</source>
        <translation>Previous</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Next</translation>
    </message>
</context>
<context>
    <name>SmartSettingStep1</name>
    <message>
        <source>Parallel drive</source>
        <translation>Parallel drive</translation>
    </message>
    <message>
        <source>Single bus</source>
        <translation>Single bus</translation>
    </message>
    <message>
        <source>3 color 16 dot serial</source>
        <translation>3 color 16 dot serial</translation>
    </message>
    <message>
        <source>3 color 12 dot serial</source>
        <translation>3 color 12 dot serial</translation>
    </message>
    <message>
        <source>3 color 8 dot serial</source>
        <translation>3 color 8 dot serial</translation>
    </message>
    <message>
        <source>3 color 4 dot serial</source>
        <translation>3 color 4 dot serial</translation>
    </message>
    <message>
        <source>3 color 2 dot serial</source>
        <translation>3 color 2 dot serial</translation>
    </message>
    <message>
        <source>3 color 1 dot serial</source>
        <translation>3 color 1 dot serial</translation>
    </message>
    <message>
        <source>J%1</source>
        <translation>J%1</translation>
    </message>
</context>
<context>
    <name>SmartSettingStep1Class</name>
    <message>
        <source>Inerratic Module</source>
        <translation>Regular Module</translation>
    </message>
    <message>
        <source>Irregular Module</source>
        <translation>Irregular Module</translation>
    </message>
    <message>
        <source>QEL7720Data Sets ：</source>
        <translation>QEL7720Data Sets ：</translation>
    </message>
    <message>
        <source>Data Sets ：</source>
        <translation>Data Sets ：</translation>
    </message>
    <message>
        <source>Module Width ：</source>
        <translation>Module Width ：</translation>
    </message>
    <message>
        <source>Driver Chip ：</source>
        <translation>Driver Chip ：</translation>
    </message>
    <message>
        <source>Signal Port ：</source>
        <translation>Signal Port ：</translation>
    </message>
    <message>
        <source>Data Type ：</source>
        <translation>Data Type ：</translation>
    </message>
    <message>
        <source>Chip Count(1 set-color) ：</source>
        <translation>Chip Count(1 set-color) ：</translation>
    </message>
    <message>
        <source>Decoding ：</source>
        <translation>Decoding ：</translation>
    </message>
    <message>
        <source>Double Clock ：</source>
        <translation>Double Clock ：</translation>
    </message>
</context>
<context>
    <name>SmartSettingStep2</name>
    <message>
        <source>Red</source>
        <translation>Red</translation>
    </message>
    <message>
        <source>Green</source>
        <translation>Green</translation>
    </message>
    <message>
        <source>Blue</source>
        <translation>Blue</translation>
    </message>
</context>
<context>
    <name>SmartSettingStep2Class</name>
    <message>
        <source>SmartSettingStep2</source>
        <translation>SmartSettingStep2</translation>
    </message>
    <message>
        <source>Is Auto</source>
        <translation>Is Auto</translation>
    </message>
    <message>
        <source>State 1</source>
        <translation>State 1</translation>
    </message>
    <message>
        <source>State 2</source>
        <translation>State 2</translation>
    </message>
    <message>
        <source>State 3</source>
        <translation>State 3</translation>
    </message>
    <message>
        <source>Display ：</source>
        <translation>Display ：</translation>
    </message>
</context>
<context>
    <name>SmartSettingStep3Class</name>
    <message>
        <source>SmartSettingStep3</source>
        <translation>SmartSettingStep3</translation>
    </message>
    <message>
        <source>Num of rows lightened in module</source>
        <translation>Num of rows lightened in module</translation>
    </message>
</context>
<context>
    <name>SmartSettingStep4Class</name>
    <message>
        <source>SmartSettingStep4</source>
        <translation>SmartSettingStep4</translation>
    </message>
    <message>
        <source>Num of rows lightened in module</source>
        <translation>Num of rows lightened in module</translation>
    </message>
</context>
<context>
    <name>SmartSettingStep5Class</name>
    <message>
        <source>SmartSettingStep5</source>
        <translation>SmartSettingStep5</translation>
    </message>
    <message>
        <source>Number of null points： </source>
        <translation>Number of null points： </translation>
    </message>
    <message>
        <source>Null Point</source>
        <translation>Null Point</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Undo</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Reset</translation>
    </message>
</context>
<context>
    <name>Startup</name>
    <message>
        <source>Tips</source>
        <translation>Tips</translation>
    </message>
    <message>
        <source>The system is running, please do not start it again!</source>
        <translation>The system is running, please do not start it again!</translation>
    </message>
</context>
<context>
    <name>SystemSettingsDialog</name>
    <message>
        <source>SystemSettingsDialog</source>
        <translation>System Settings</translation>
    </message>
    <message>
        <source>System Settings</source>
        <translation>System Settings</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Chinese(CN)</source>
        <translation>Chinese(CN)</translation>
    </message>
    <message>
        <source>English(US)</source>
        <translation>English(US)</translation>
    </message>
    <message>
        <source>The baud rate must be a whole number above 0.</source>
        <translation>The baud rate must be a whole number above 0.</translation>
    </message>
    <message>
        <source>The IP address must be four numbers from 0 to 255 separated by dots.</source>
        <translation>The IP address must be four numbers from 0 to 255 separated by dots.</translation>
    </message>
    <message>
        <source>The port must be a whole number from 1 to 65535.</source>
        <translation>The port must be a whole number from 1 to 65535.</translation>
    </message>
    <message>
        <source>Tips</source>
        <translation>Tips</translation>
    </message>
    <message>
        <source>Lang：</source>
        <translation>Lang：</translation>
    </message>
    <message>
        <source>Work Mode：</source>
        <translation>Work Mode：</translation>
    </message>
    <message>
        <source>Comm Timeout：</source>
        <translation>Comm Timeout：</translation>
    </message>
    <message>
        <source>Comm Mode：</source>
        <translation>Comm Mode：</translation>
    </message>
    <message>
        <source>Serial Port</source>
        <translation>Serial Port</translation>
    </message>
    <message>
        <source>Ethernet</source>
        <translation>Ethernet</translation>
    </message>
    <message>
        <source>Baud Rate：</source>
        <translation>Baud Rate：</translation>
    </message>
    <message>
        <source>IP Address：</source>
        <translation>IP Address：</translation>
    </message>
    <message>
        <source>Port：</source>
        <translation>Port：</translation>
    </message>
    <message>
        <source>The settings are in use, but they could not be written to &quot;%1&quot;.</source>
        <translation>The settings are in use, but they could not be written to &quot;%1&quot;.</translation>
    </message>
    <message>
        <source>Not set</source>
        <translation>Not set</translation>
    </message>
</context>
<context>
    <name>UserMessages</name>
    <message>
        <source>Error</source>
        <translation>Error</translation>
    </message>
    <message>
        <source>Tips</source>
        <translation>Tips</translation>
    </message>
</context>
<context>
    <name>VerifiedRewrite</name>
    <message>
        <source>Reading</source>
        <translation>Reading</translation>
    </message>
    <message>
        <source>Erasing</source>
        <translation>Erasing</translation>
    </message>
    <message>
        <source>Writing</source>
        <translation>Writing</translation>
    </message>
    <message>
        <source>Checking</source>
        <translation>Checking</translation>
    </message>
    <message>
        <source>Resetting</source>
        <translation>Resetting</translation>
    </message>
    <message>
        <source>Tips</source>
        <translation>Tips</translation>
    </message>
    <message>
        <source>Parameters written successfully!</source>
        <translation>Parameters written successfully!</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Error</translation>
    </message>
    <message>
        <source>Parameters writing failed!
Error : </source>
        <translation>Parameters writing failed!
Error : </translation>
    </message>
    <message>
        <source>Data check failed.</source>
        <translation>Data check failed.</translation>
    </message>
    <message>
        <source>Parameters readback failed!
Error : </source>
        <translation>Parameters readback failed!
Error : </translation>
    </message>
    <message>
        <source>The device is busy with another operation. Please try again when it has finished.</source>
        <translation>The device is busy with another operation. Please try again when it has finished.</translation>
    </message>
</context>
<context>
    <name>VittaPatternPageClass</name>
    <message>
        <source>VittaPatternPage</source>
        <translation>VittaPatternPage</translation>
    </message>
    <message>
        <source>Colors</source>
        <translation>Colors</translation>
    </message>
    <message>
        <source>Parameters</source>
        <translation>Parameters</translation>
    </message>
    <message>
        <source>Height :</source>
        <translation>Height :</translation>
    </message>
    <message>
        <source>Stretching :</source>
        <translation>Stretching :</translation>
    </message>
    <message>
        <source>Gray Level :</source>
        <translation>Gray Level :</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>Refresh</translation>
    </message>
    <message>
        <source>Move To Left</source>
        <translation>Move To Left</translation>
    </message>
    <message>
        <source>Move To Right</source>
        <translation>Move To Right</translation>
    </message>
    <message>
        <source>Is Auto</source>
        <translation>Is Auto</translation>
    </message>
</context>
<context>
    <name>WinRegister_C8365</name>
    <message>
        <source>Mode 1</source>
        <translation>Mode 1</translation>
    </message>
    <message>
        <source>Mode 2</source>
        <translation>Mode 2</translation>
    </message>
    <message>
        <source>Dead pixels removed successfully!</source>
        <translation>Dead pixels removed successfully!</translation>
    </message>
    <message>
        <source>Dead pixels removing failed!
Error : </source>
        <translation>Dead pixels removing failed!
Error : </translation>
    </message>
    <message>
        <source>Register Config C8365</source>
        <translation>Register Config C8365</translation>
    </message>
    <message>
        <source>Tips</source>
        <translation>Tips</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Error</translation>
    </message>
    <message>
        <source>The value of register cannot be empty!</source>
        <translation>The value of register cannot be empty!</translation>
    </message>
    <message>
        <source>Parameters sent successfully!</source>
        <translation>Parameters sent successfully!</translation>
    </message>
    <message>
        <source>Parameters sending failed!
Error : </source>
        <translation>Parameters sending failed!
Error : </translation>
    </message>
    <message>
        <source>Nothing was sent: this driver chip has no register data to send.</source>
        <translation>Nothing was sent: this driver chip has no register data to send.</translation>
    </message>
    <message>
        <source>Are you sure you want to restore to the default valuse?</source>
        <translation>Are you sure you want to restore to the default values?</translation>
    </message>
    <message>
        <source>Normal Mode</source>
        <translation>Normal Mode</translation>
    </message>
    <message>
        <source>Advanced Mode</source>
        <translation>Advanced Mode</translation>
    </message>
    <message>
        <source>Question</source>
        <translation>Question</translation>
    </message>
</context>
<context>
    <name>WinRegister_C8365Class</name>
    <message>
        <source>Open</source>
        <translation>Open</translation>
    </message>
    <message>
        <source>Low Grayscale Smoothing ：</source>
        <translation>Low Grayscale Smoothing ：</translation>
    </message>
    <message>
        <source>Low Grayscale Compensation Mode ：</source>
        <translation>Low Grayscale Compensation Mode ：</translation>
    </message>
    <message>
        <source>Low Grayscale Compensation Time ：</source>
        <translation>Low Grayscale Compensation Time ：</translation>
    </message>
    <message>
        <source>Low Gray Compensation Intensity ：</source>
        <translation>Low Gray Compensation Intensity ：</translation>
    </message>
    <message>
        <source>Column Ghost Elimination Range ：</source>
        <translation>Column Ghost Elimination Range ：</translation>
    </message>
    <message>
        <source>Line-Break Ghost Elimination Mode ：</source>
        <translation>Line-Break Ghost Elimination Mode ：</translation>
    </message>
    <message>
        <source>Line-Break Ghost Elimination Grade ：</source>
        <translation>Line-Break Ghost Elimination Grade ：</translation>
    </message>
    <message>
        <source>Coupling Ghost Elimination Mode ：</source>
        <translation>Coupling Ghost Elimination Mode ：</translation>
    </message>
    <message>
        <source>Coupling Ghost Elimination Grade ：</source>
        <translation>Coupling Ghost Elimination Grade ：</translation>
    </message>
    <message>
        <source>Coupling Ghost Elimination Intensity ：</source>
        <translation>Coupling Ghost Elimination Intensity ：</translation>
    </message>
    <message>
        <source>Coupling Optimization Mode ：</source>
        <translation>Coupling Optimization Mode ：</translation>
    </message>
    <message>
        <source>Coupling Optimization Time ：</source>
        <translation>Coupling Optimization Time ：</translation>
    </message>
    <message>
        <source>PWM Starting Point Setting ：</source>
        <translation>PWM Starting Point Setting ：</translation>
    </message>
    <message>
        <source>Voltage Inflection(V) ：</source>
        <translation>Voltage Inflection(V) ：</translation>
    </message>
    <message>
        <source>Current Level ：</source>
        <translation>Current Level ：</translation>
    </message>
    <message>
        <source>Open Circuit Detection Voltage(V) ：</source>
        <translation>Open Circuit Detection Voltage(V) ：</translation>
    </message>
    <message>
        <source>Dynamic Energy-Saving ：</source>
        <translation>Dynamic Energy-Saving ：</translation>
    </message>
    <message>
        <source>Parity Scan ：</source>
        <translation>Parity Scan ：</translation>
    </message>
    <message>
        <source>Dead Pixels Removal ：</source>
        <translation>Dead Pixels Removal ：</translation>
    </message>
    <message>
        <source>Remove Dead Pixels</source>
        <translation>Remove Dead Pixels</translation>
    </message>
    <message>
        <source>Reg 1 ：</source>
        <translation>Reg 1 ：</translation>
    </message>
    <message>
        <source>Reg 2 ：</source>
        <translation>Reg 2 ：</translation>
    </message>
    <message>
        <source>Reg 3 ：</source>
        <translation>Reg 3 ：</translation>
    </message>
    <message>
        <source>Reg 4 ：</source>
        <translation>Reg 4 ：</translation>
    </message>
    <message>
        <source>Reg 5 ：</source>
        <translation>Reg 5 ：</translation>
    </message>
    <message>
        <source>Reg 6 ：</source>
        <translation>Reg 6 ：</translation>
    </message>
    <message>
        <source>R</source>
        <translation>R</translation>
    </message>
    <message>
        <source>G</source>
        <translation>G</translation>
    </message>
    <message>
        <source>B</source>
        <translation>B</translation>
    </message>
    <message>
        <source>Current Gain</source>
        <translation>Current Gain</translation>
    </message>
    <message>
        <source>Synchronize</source>
        <translation>Synchronize</translation>
    </message>
    <message>
        <source>R ：</source>
        <translation>R ：</translation>
    </message>
    <message>
        <source>G ：</source>
        <translation>G ：</translation>
    </message>
    <message>
        <source>B ：</source>
        <translation>B ：</translation>
    </message>
    <message>
        <source>%</source>
        <translation>%</translation>
    </message>
    <message>
        <source>Advanced Mode</source>
        <translation>Advanced Mode</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>Default</translation>
    </message>
    <message>
        <source>Send</source>
        <translation>Send</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Apply</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>WinRegister_C8365</source>
        <translation>C8365 Register Config</translation>
    </message>
</context>
<context>
    <name>WinRegister_CFD455C</name>
    <message>
        <source>Short</source>
        <translation>Short</translation>
    </message>
    <message>
        <source>Long</source>
        <translation>Long</translation>
    </message>
    <message>
        <source>Manual</source>
        <translation>Manual</translation>
    </message>
    <message>
        <source>Auto</source>
        <translation>Auto</translation>
    </message>
    <message>
        <source>Falling Edge</source>
        <translation>Falling Edge</translation>
    </message>
    <message>
        <source>Rising Edge</source>
        <translation>Rising Edge</translation>
    </message>
    <message>
        <source>Mode 1</source>
        <translation>Mode 1</translation>
    </message>
    <message>
        <source>Mode 2</source>
        <translation>Mode 2</translation>
    </message>
    <message>
        <source>Quickly</source>
        <translation>Quickly</translation>
    </message>
    <message>
        <source>Slowly</source>
        <translation>Slowly</translation>
    </message>
    <message>
        <source>Grade 1</source>
        <translation>Grade 1</translation>
    </message>
    <message>
        <source>Grade 2</source>
        <translation>Grade 2</translation>
    </message>
    <message>
        <source>Grade 3</source>
        <translation>Grade 3</translation>
    </message>
    <message>
        <source>Grade 4</source>
        <translation>Grade 4</translation>
    </message>
    <message>
        <source>Register Config %1</source>
        <translation>Register Config %1</translation>
    </message>
    <message>
        <source>Tips</source>
        <translation>Tips</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Error</translation>
    </message>
    <message>
        <source>The value of register cannot be empty!</source>
        <translation>The value of register cannot be empty!</translation>
    </message>
    <message>
        <source>Parameters sent successfully!</source>
        <translation>Parameters sent successfully!</translation>
    </message>
    <message>
        <source>Parameters sending failed!
Error : </source>
        <translation>Parameters sending failed!
Error : </translation>
    </message>
    <message>
        <source>Nothing was sent: this driver chip has no register data to send.</source>
        <translation>Nothing was sent: this driver chip has no register data to send.</translation>
    </message>
    <message>
        <source>Are you sure you want to restore to the default valuse?</source>
        <translation>Are you sure you want to restore to the default values?</translation>
    </message>
    <message>
        <source>Normal Mode</source>
        <translation>Normal Mode</translation>
    </message>
    <message>
        <source>Advanced Mode</source>
        <translation>Advanced Mode</translation>
    </message>
    <message>
        <source>Question</source>
        <translation>Question</translation>
    </message>
</context>
<context>
    <name>WinRegister_CFD455CClass</name>
    <message>
        <source>Enabled</source>
        <translation>Enabled</translation>
    </message>
    <message>
        <source>Low Grays Smooth Improvement ：</source>
        <translation>Low Grays Smooth Improvement ：</translation>
    </message>
    <message>
        <source>Low Grayscale Compensation ：</source>
        <translation>Low Grayscale Compensation ：</translation>
    </message>
    <message>
        <source>Low Grayscale Scattering Mode ：</source>
        <translation>Low Grayscale Scattering Mode ：</translation>
    </message>
    <message>
        <source>Column Ghost Elimination Enhance ：</source>
        <translation>Column Ghost Elimination Enhance ：</translation>
    </message>
    <message>
        <source>Column Ghost Elimination Offset ：</source>
        <translation>Column Ghost Elimination Offset ：</translation>
    </message>
    <message>
        <source>Column Ghost Elimination Time ：</source>
        <translation>Column Ghost Elimination Time ：</translation>
    </message>
    <message>
        <source>Pre Drive Enable ：</source>
        <translation>Pre Drive Enable ：</translation>
    </message>
    <message>
        <source>Pre Drive Time ：</source>
        <translation>Pre Drive Time ：</translation>
    </message>
    <message>
        <source>Pre Drive Mode ：</source>
        <translation>Pre Drive Mode ：</translation>
    </message>
    <message>
        <source>Coupling Optimization Enable ：</source>
        <translation>Coupling Optimization Enable ：</translation>
    </message>
    <message>
        <source>Coupling Optimization Mode ：</source>
        <translation>Coupling Optimization Mode ：</translation>
    </message>
    <message>
        <source>Coupling Optimization Offset ：</source>
        <translation>Coupling Optimization Offset ：</translation>
    </message>
    <message>
        <source>Coupling Optimization Scope ：</source>
        <translation>Coupling Optimization Scope ：</translation>
    </message>
    <message>
        <source>Wake Up Settings ：</source>
        <translation>Wake Up Settings ：</translation>
    </message>
    <message>
        <source>Data Output Mode ：</source>
        <translation>Data Output Mode ：</translation>
    </message>
    <message>
        <source>Scan Mode ：</source>
        <translation>Scan Mode ：</translation>
    </message>
    <message>
        <source>Starting Mode ：</source>
        <translation>Starting Mode ：</translation>
    </message>
    <message>
        <source>Current Level ：</source>
        <translation>Current Level ：</translation>
    </message>
    <message>
        <source>Voltage Inflection ：</source>
        <translation>Voltage Inflection ：</translation>
    </message>
    <message>
        <source>Delay 0 ：</source>
        <translation>Delay 0 ：</translation>
    </message>
    <message>
        <source>Delay 1 ：</source>
        <translation>Delay 1 ：</translation>
    </message>
    <message>
        <source>Dynamic Energy-Saving ：</source>
        <translation>Dynamic Energy-Saving ：</translation>
    </message>
    <message>
        <source>Reg 1 ：</source>
        <translation>Reg 1 ：</translation>
    </message>
    <message>
        <source>Reg 2 ：</source>
        <translation>Reg 2 ：</translation>
    </message>
    <message>
        <source>Reg 3 ：</source>
        <translation>Reg 3 ：</translation>
    </message>
    <message>
        <source>Reg 4A ：</source>
        <translation>Reg 4A ：</translation>
    </message>
    <message>
        <source>Reg 4B ：</source>
        <translation>Reg 4B ：</translation>
    </message>
    <message>
        <source>WinRegister_CFD455C</source>
        <translation>CFD455C Register Config</translation>
    </message>
    <message>
        <source>R</source>
        <translation>R</translation>
    </message>
    <message>
        <source>G</source>
        <translation>G</translation>
    </message>
    <message>
        <source>B</source>
        <translation>B</translation>
    </message>
    <message>
        <source>Current Gain</source>
        <translation>Current Gain</translation>
    </message>
    <message>
        <source>Synchronize</source>
        <translation>Synchronize</translation>
    </message>
    <message>
        <source>R ：</source>
        <translation>R ：</translation>
    </message>
    <message>
        <source>G ：</source>
        <translation>G ：</translation>
    </message>
    <message>
        <source>B ：</source>
        <translation>B ：</translation>
    </message>
    <message>
        <source>%</source>
        <translation>%</translation>
    </message>
    <message>
        <source>Advanced Mode</source>
        <translation>Advanced Mode</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>Default</translation>
    </message>
    <message>
        <source>Send</source>
        <translation>Send</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Apply</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Close</translation>
    </message>
</context>
<context>
    <name>WinRegister_DP3153</name>
    <message>
        <source>Effect First</source>
        <translation>Effect First</translation>
    </message>
    <message>
        <source>Blackout Energy Saving</source>
        <translation>Blackout Energy Saving</translation>
    </message>
    <message>
        <source>Low Power First</source>
        <translation>Low Power First</translation>
    </message>
    <message>
        <source>Dynamic Energy Saving</source>
        <translation>Dynamic Energy Saving</translation>
    </message>
    <message>
        <source>Register Config DP3153</source>
        <translation>Register Config DP3153</translation>
    </message>
    <message>
        <source>Tips</source>
        <translation>Tips</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Error</translation>
    </message>
    <message>
        <source>The value of register cannot be empty!</source>
        <translation>The value of register cannot be empty!</translation>
    </message>
    <message>
        <source>Parameters sent successfully!</source>
        <translation>Parameters sent successfully!</translation>
    </message>
    <message>
        <source>Parameters sending failed!
Error : </source>
        <translation>Parameters sending failed!
Error : </translation>
    </message>
    <message>
        <source>Nothing was sent: this driver chip has no register data to send.</source>
        <translation>Nothing was sent: this driver chip has no register data to send.</translation>
    </message>
    <message>
        <source>Are you sure you want to restore to the default valuse?</source>
        <translation>Are you sure you want to restore to the default values?</translation>
    </message>
    <message>
        <source>Normal Mode</source>
        <translation>Normal Mode</translation>
    </message>
    <message>
        <source>Advanced Mode</source>
        <translation>Advanced Mode</translation>
    </message>
    <message>
        <source>Question</source>
        <translation>Question</translation>
    </message>
</context>
<context>
    <name>WinRegister_DP3153Class</name>
    <message>
        <source>Enabled</source>
        <translation>Enabled</translation>
    </message>
    <message>
        <source>Current Output(mA) ：</source>
        <translation>Current Output(mA) ：</translation>
    </message>
    <message>
        <source>Voltage Inflection（V） ：</source>
        <translation>Voltage Inflection（V） ：</translation>
    </message>
    <message>
        <source>Low Grayscale Spots ：</source>
        <translation>Low Grayscale Spots ：</translation>
    </message>
    <message>
        <source>Gamma Smoothing Level ：</source>
        <translation>Gamma Smoothing Level ：</translation>
    </message>
    <message>
        <source>Ghost Elimination Level ：</source>
        <translation>Ghost Elimination Level ：</translation>
    </message>
    <message>
        <source>Ghost Elimination Moment ：</source>
        <translation>Ghost Elimination Moment ：</translation>
    </message>
    <message>
        <source>Ghost Elimination Time ：</source>
        <translation>Ghost Elimination Time ：</translation>
    </message>
    <message>
        <source>Low Gray Enhancement ：</source>
        <translation>Low Gray Enhancement ：</translation>
    </message>
    <message>
        <source>Coupling Enable ：</source>
        <translation>Coupling Enable ：</translation>
    </message>
    <message>
        <source>Coupling Enhance Mode ：</source>
        <translation>Coupling Enhance Mode ：</translation>
    </message>
    <message>
        <source>Coupling Level ：</source>
        <translation>Coupling Level ：</translation>
    </message>
    <message>
        <source>Coupling Coefficient ：</source>
        <translation>Coupling Coefficient ：</translation>
    </message>
    <message>
        <source>Coupling Optimization 1 ：</source>
        <translation>Coupling Optimization 1 ：</translation>
    </message>
    <message>
        <source>Coupling Optimization 2 ：</source>
        <translation>Coupling Optimization 2 ：</translation>
    </message>
    <message>
        <source>Energy Saving Mode ：</source>
        <translation>Energy Saving Mode ：</translation>
    </message>
    <message>
        <source>Reg 1 ：</source>
        <translation>Reg 1 ：</translation>
    </message>
    <message>
        <source>Reg 2 ：</source>
        <translation>Reg 2 ：</translation>
    </message>
    <message>
        <source>Reg 3 ：</source>
        <translation>Reg 3 ：</translation>
    </message>
    <message>
        <source>Reg 4 ：</source>
        <translation>Reg 4 ：</translation>
    </message>
    <message>
        <source>Reg 5 ：</source>
        <translation>Reg 5 ：</translation>
    </message>
    <message>
        <source>Reg 6 ：</source>
        <translation>Reg 6 ：</translation>
    </message>
    <message>
        <source>Reg 7 ：</source>
        <translation>Reg 7 ：</translation>
    </message>
    <message>
        <source>Reg 8 ：</source>
        <translation>Reg 8 ：</translation>
    </message>
    <message>
        <source>Reg 9 ：</source>
        <translation>Reg 9 ：</translation>
    </message>
    <message>
        <source>Reg 10 ：</source>
        <translation>Reg 10 ：</translation>
    </message>
    <message>
        <source>Reg 11 ：</source>
        <translation>Reg 11 ：</translation>
    </message>
    <message>
        <source>Reg 12 ：</source>
        <translation>Reg 12 ：</translation>
    </message>
    <message>
        <source>Reg 13 ：</source>
        <translation>Reg 13 ：</translation>
    </message>
    <message>
        <source>Reg 14 ：</source>
        <translation>Reg 14 ：</translation>
    </message>
    <message>
        <source>Reg 15 ：</source>
        <translation>Reg 15 ：</translation>
    </message>
    <message>
        <source>Reg 16 ：</source>
        <translation>Reg 16 ：</translation>
    </message>
    <message>
        <source>Reg 17 ：</source>
        <translation>Reg 17 ：</translation>
    </message>
    <message>
        <source>Reg 18 ：</source>
        <translation>Reg 18 ：</translation>
    </message>
    <message>
        <source>Reg 19 ：</source>
        <translation>Reg 19 ：</translation>
    </message>
    <message>
        <source>Reg 20 ：</source>
        <translation>Reg 20 ：</translation>
    </message>
    <message>
        <source>Reg 21 ：</source>
        <translation>Reg 21 ：</translation>
    </message>
    <message>
        <source>WinRegister_DP3153</source>
        <translation>DP3153 Register Config</translation>
    </message>
    <message>
        <source>R</source>
        <translation>R</translation>
    </message>
    <message>
        <source>G</source>
        <translation>G</translation>
    </message>
    <message>
        <source>B</source>
        <translation>B</translation>
    </message>
    <message>
        <source>Current Gain</source>
        <translation>Current Gain</translation>
    </message>
    <message>
        <source>Synchronize</source>
        <translation>Synchronize</translation>
    </message>
    <message>
        <source>R ：</source>
        <translation>R ：</translation>
    </message>
    <message>
        <source>G ：</source>
        <translation>G ：</translation>
    </message>
    <message>
        <source>B ：</source>
        <translation>B ：</translation>
    </message>
    <message>
        <source>%</source>
        <translation>%</translation>
    </message>
    <message>
        <source>Advanced Mode</source>
        <translation>Advanced Mode</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>Default</translation>
    </message>
    <message>
        <source>Send</source>
        <translation>Send</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Apply</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Close</translation>
    </message>
</context>
<context>
    <name>WinRegister_DP3264</name>
    <message>
        <source>Effect First</source>
        <translation>Effect First</translation>
    </message>
    <message>
        <source>Blackout Energy Saving</source>
        <translation>Blackout Energy Saving</translation>
    </message>
    <message>
        <source>Low Power First</source>
        <translation>Low Power First</translation>
    </message>
    <message>
        <source>Synchronous Mode</source>
        <translation>Synchronous Mode</translation>
    </message>
    <message>
        <source>Asynchronous Mode</source>
        <translation>Asynchronous Mode</translation>
    </message>
    <message>
        <source>Dynamic Energy Saving</source>
        <translation>Dynamic Energy Saving</translation>
    </message>
    <message>
        <source>Register Config %1</source>
        <translation>Register Config %1</translation>
    </message>
    <message>
        <source>Tips</source>
        <translation>Tips</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Error</translation>
    </message>
    <message>
        <source>The value of register cannot be empty!</source>
        <translation>The value of register cannot be empty!</translation>
    </message>
    <message>
        <source>Parameters sent successfully!</source>
        <translation>Parameters sent successfully!</translation>
    </message>
    <message>
        <source>Parameters sending failed!
Error : </source>
        <translation>Parameters sending failed!
Error : </translation>
    </message>
    <message>
        <source>Nothing was sent: this driver chip has no register data to send.</source>
        <translation>Nothing was sent: this driver chip has no register data to send.</translation>
    </message>
    <message>
        <source>Are you sure you want to restore to the default valuse?</source>
        <translation>Are you sure you want to restore to the default values?</translation>
    </message>
    <message>
        <source>Normal Mode</source>
        <translation>Normal Mode</translation>
    </message>
    <message>
        <source>Advanced Mode</source>
        <translation>Advanced Mode</translation>
    </message>
    <message>
        <source>Question</source>
        <translation>Question</translation>
    </message>
</context>
<context>
    <name>WinRegister_DP3264Class</name>
    <message>
        <source>Open</source>
        <translation>Open</translation>
    </message>
    <message>
        <source>Voltage Inflection（V） ：</source>
        <translation>Voltage Inflection（V） ：</translation>
    </message>
    <message>
        <source>Current Output(mA) ：</source>
        <translation>Current Output(mA) ：</translation>
    </message>
    <message>
        <source>Low Grayscale Spots ：</source>
        <translation>Low Grayscale Spots ：</translation>
    </message>
    <message>
        <source>Gamma Smoothing Level ：</source>
        <translation>Gamma Smoothing Level ：</translation>
    </message>
    <message>
        <source>Ghost Elimination Level ：</source>
        <translation>Ghost Elimination Level ：</translation>
    </message>
    <message>
        <source>Ghost Elimination Moment ：</source>
        <translation>Ghost Elimination Moment ：</translation>
    </message>
    <message>
        <source>Ghost Elimination Time ：</source>
        <translation>Ghost Elimination Time ：</translation>
    </message>
    <message>
        <source>Coupling Enhance Mode ：</source>
        <translation>Coupling Enhance Mode ：</translation>
    </message>
    <message>
        <source>Coupling Enable ：</source>
        <translation>Coupling Enable ：</translation>
    </message>
    <message>
        <source>Coupling Level ：</source>
        <translation>Coupling Level ：</translation>
    </message>
    <message>
        <source>Coupling Coefficient ：</source>
        <translation>Coupling Coefficient ：</translation>
    </message>
    <message>
        <source>Energy Saving Mode ：</source>
        <translation>Energy Saving Mode ：</translation>
    </message>
    <message>
        <source>High Grayscale Refresh ：</source>
        <translation>High Grayscale Refresh ：</translation>
    </message>
    <message>
        <source>Reg 1 ：</source>
        <translation>Reg 1 ：</translation>
    </message>
    <message>
        <source>Reg 2 ：</source>
        <translation>Reg 2 ：</translation>
    </message>
    <message>
        <source>Reg 3 ：</source>
        <translation>Reg 3 ：</translation>
    </message>
    <message>
        <source>Reg 4 ：</source>
        <translation>Reg 4 ：</translation>
    </message>
    <message>
        <source>Reg 5 ：</source>
        <translation>Reg 5 ：</translation>
    </message>
    <message>
        <source>Reg 6 ：</source>
        <translation>Reg 6 ：</translation>
    </message>
    <message>
        <source>Reg 7 ：</source>
        <translation>Reg 7 ：</translation>
    </message>
    <message>
        <source>Reg 8 ：</source>
        <translation>Reg 8 ：</translation>
    </message>
    <message>
        <source>Reg 9 ：</source>
        <translation>Reg 9 ：</translation>
    </message>
    <message>
        <source>Reg 10 ：</source>
        <translation>Reg 10 ：</translation>
    </message>
    <message>
        <source>Reg 11 ：</source>
        <translation>Reg 11 ：</translation>
    </message>
    <message>
        <source>Reg 12 ：</source>
        <translation>Reg 12 ：</translation>
    </message>
    <message>
        <source>Reg 13 ：</source>
        <translation>Reg 13 ：</translation>
    </message>
    <message>
        <source>WinRegister_DP3264</source>
        <translation>DP3264 Register Config</translation>
    </message>
    <message>
        <source>R</source>
        <translation>R</translation>
    </message>
    <message>
        <source>G</source>
        <translation>G</translation>
    </message>
    <message>
        <source>B</source>
        <translation>B</translation>
    </message>
    <message>
        <source>Current Gain</source>
        <translation>Current Gain</translation>
    </message>
    <message>
        <source>Synchronize</source>
        <translation>Synchronize</translation>
    </message>
    <message>
        <source>R ：</source>
        <translation>R ：</translation>
    </message>
    <message>
        <source>G ：</source>
        <translation>G ：</translation>
    </message>
    <message>
        <source>B ：</source>
        <translation>B ：</translation>
    </message>
    <message>
        <source>%</source>
        <translation>%</translation>
    </message>
    <message>
        <source>Advanced Mode</source>
        <translation>Advanced Mode</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>Default</translation>
    </message>
    <message>
        <source>Send</source>
        <translation>Send</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Apply</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Close</translation>
    </message>
</context>
<context>
    <name>WinRegister_DP3265</name>
    <message>
        <source>Effect First</source>
        <translation>Effect First</translation>
    </message>
    <message>
        <source>Blackout Energy Saving</source>
        <translation>Blackout Energy Saving</translation>
    </message>
    <message>
        <source>Low Power First</source>
        <translation>Low Power First</translation>
    </message>
    <message>
        <source>Synchronous Mode</source>
        <translation>Synchronous Mode</translation>
    </message>
    <message>
        <source>Asynchronous Mode</source>
        <translation>Asynchronous Mode</translation>
    </message>
    <message>
        <source>Dynamic Energy Saving</source>
        <translation>Dynamic Energy Saving</translation>
    </message>
    <message>
        <source>Register Config %1</source>
        <translation>Register Config %1</translation>
    </message>
    <message>
        <source>Tips</source>
        <translation>Tips</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Error</translation>
    </message>
    <message>
        <source>The value of register cannot be empty!</source>
        <translation>The value of register cannot be empty!</translation>
    </message>
    <message>
        <source>Parameters sent successfully!</source>
        <translation>Parameters sent successfully!</translation>
    </message>
    <message>
        <source>Parameters sending failed!
Error : </source>
        <translation>Parameters sending failed!
Error : </translation>
    </message>
    <message>
        <source>Nothing was sent: this driver chip has no register data to send.</source>
        <translation>Nothing was sent: this driver chip has no register data to send.</translation>
    </message>
    <message>
        <source>Are you sure you want to restore to the default valuse?</source>
        <translation>Are you sure you want to restore to the default values?</translation>
    </message>
    <message>
        <source>Normal Mode</source>
        <translation>Normal Mode</translation>
    </message>
    <message>
        <source>Advanced Mode</source>
        <translation>Advanced Mode</translation>
    </message>
    <message>
        <source>Question</source>
        <translation>Question</translation>
    </message>
</context>
<context>
    <name>WinRegister_DP3265Class</name>
    <message>
        <source>Open</source>
        <translation>Open</translation>
    </message>
    <message>
        <source>Voltage Inflection（V） ：</source>
        <translation>Voltage Inflection（V） ：</translation>
    </message>
    <message>
        <source>Current Output(mA) ：</source>
        <translation>Current Output(mA) ：</translation>
    </message>
    <message>
        <source>Low Grayscale Spots ：</source>
        <translation>Low Grayscale Spots ：</translation>
    </message>
    <message>
        <source>Gamma Smoothing Level ：</source>
        <translation>Gamma Smoothing Level ：</translation>
    </message>
    <message>
        <source>Ghost Elimination Level ：</source>
        <translation>Ghost Elimination Level ：</translation>
    </message>
    <message>
        <source>Ghost Elimination Moment ：</source>
        <translation>Ghost Elimination Moment ：</translation>
    </message>
    <message>
        <source>Ghost Elimination Time ：</source>
        <translation>Ghost Elimination Time ：</translation>
    </message>
    <message>
        <source>Coupling Enhance Mode ：</source>
        <translation>Coupling Enhance Mode ：</translation>
    </message>
    <message>
        <source>Coupling Enable ：</source>
        <translation>Coupling Enable ：</translation>
    </message>
    <message>
        <source>Coupling Level ：</source>
        <translation>Coupling Level ：</translation>
    </message>
    <message>
        <source>Coupling Coefficient ：</source>
        <translation>Coupling Coefficient ：</translation>
    </message>
    <message>
        <source>Coupling 1 ：</source>
        <translation>Coupling 1 ：</translation>
    </message>
    <message>
        <source>Low Gray Enhancement ：</source>
        <translation>Low Gray Enhancement ：</translation>
    </message>
    <message>
        <source>Energy Saving Mode ：</source>
        <translation>Energy Saving Mode ：</translation>
    </message>
    <message>
        <source>High Grayscale Refresh ：</source>
        <translation>High Grayscale Refresh ：</translation>
    </message>
    <message>
        <source>Reg 1 ：</source>
        <translation>Reg 1 ：</translation>
    </message>
    <message>
        <source>Reg 2 ：</source>
        <translation>Reg 2 ：</translation>
    </message>
    <message>
        <source>Reg 3 ：</source>
        <translation>Reg 3 ：</translation>
    </message>
    <message>
        <source>Reg 4 ：</source>
        <translation>Reg 4 ：</translation>
    </message>
    <message>
        <source>Reg 5 ：</source>
        <translation>Reg 5 ：</translation>
    </message>
    <message>
        <source>Reg 6 ：</source>
        <translation>Reg 6 ：</translation>
    </message>
    <message>
        <source>Reg 7 ：</source>
        <translation>Reg 7 ：</translation>
    </message>
    <message>
        <source>Reg 8 ：</source>
        <translation>Reg 8 ：</translation>
    </message>
    <message>
        <source>Reg 9 ：</source>
        <translation>Reg 9 ：</translation>
    </message>
    <message>
        <source>Reg 10 ：</source>
        <translation>Reg 10 ：</translation>
    </message>
    <message>
        <source>Reg 11 ：</source>
        <translation>Reg 11 ：</translation>
    </message>
    <message>
        <source>Reg 12 ：</source>
        <translation>Reg 12 ：</translation>
    </message>
    <message>
        <source>Reg 13 ：</source>
        <translation>Reg 13 ：</translation>
    </message>
    <message>
        <source>WinRegister_DP3265</source>
        <translation>DP3265 Register Config</translation>
    </message>
    <message>
        <source>R</source>
        <translation>R</translation>
    </message>
    <message>
        <source>G</source>
        <translation>G</translation>
    </message>
    <message>
        <source>B</source>
        <translation>B</translation>
    </message>
    <message>
        <source>Current Gain</source>
        <translation>Current Gain</translation>
    </message>
    <message>
        <source>Synchronize</source>
        <translation>Synchronize</translation>
    </message>
    <message>
        <source>R ：</source>
        <translation>R ：</translation>
    </message>
    <message>
        <source>G ：</source>
        <translation>G ：</translation>
    </message>
    <message>
        <source>B ：</source>
        <translation>B ：</translation>
    </message>
    <message>
        <source>%</source>
        <translation>%</translation>
    </message>
    <message>
        <source>Advanced Mode</source>
        <translation>Advanced Mode</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>Default</translation>
    </message>
    <message>
        <source>Send</source>
        <translation>Send</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Apply</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Close</translation>
    </message>
</context>
<context>
    <name>WinRegister_FM6363</name>
    <message>
        <source>Register Config FM6363</source>
        <translation>Register Config FM6363</translation>
    </message>
    <message>
        <source>Tips</source>
        <translation>Tips</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Error</translation>
    </message>
    <message>
        <source>The value of register cannot be empty!</source>
        <translation>The value of register cannot be empty!</translation>
    </message>
    <message>
        <source>Parameters sent successfully!</source>
        <translation>Parameters sent successfully!</translation>
    </message>
    <message>
        <source>Parameters sending failed!
Error : </source>
        <translation>Parameters sending failed!
Error : </translation>
    </message>
    <message>
        <source>Nothing was sent: this driver chip has no register data to send.</source>
        <translation>Nothing was sent: this driver chip has no register data to send.</translation>
    </message>
    <message>
        <source>Are you sure you want to restore to the default valuse?</source>
        <translation>Are you sure you want to restore to the default values?</translation>
    </message>
    <message>
        <source>Normal Mode</source>
        <translation>Normal Mode</translation>
    </message>
    <message>
        <source>Advanced Mode</source>
        <translation>Advanced Mode</translation>
    </message>
    <message>
        <source>Question</source>
        <translation>Question</translation>
    </message>
</context>
<context>
    <name>WinRegister_FM6363Class</name>
    <message>
        <source>Enabled</source>
        <translation>Enabled</translation>
    </message>
    <message>
        <source>Lower Ghost Elimination Level ：</source>
        <translation>Lower Ghost Elimination Level ：</translation>
    </message>
    <message>
        <source>Low Gray Color Cast Compensation ：</source>
        <translation>Low Gray Color Cast Compensation ：</translation>
    </message>
    <message>
        <source>First Scan Of Dim Compensation ：</source>
        <translation>First Scan Of Dim Compensation ：</translation>
    </message>
    <message>
        <source>Channel Staggering ：</source>
        <translation>Channel Staggering ：</translation>
    </message>
    <message>
        <source>Coupling Optimization ：</source>
        <translation>Coupling Optimization ：</translation>
    </message>
    <message>
        <source>Channel Opening Speed ：</source>
        <translation>Channel Opening Speed ：</translation>
    </message>
    <message>
        <source>Channel Closing Speed ：</source>
        <translation>Channel Closing Speed ：</translation>
    </message>
    <message>
        <source>Text Ghosting Elimination ：</source>
        <translation>Text Ghosting Elimination ：</translation>
    </message>
    <message>
        <source>Low Grayscale Spots Improvement ：</source>
        <translation>Low Grayscale Spots Improvement ：</translation>
    </message>
    <message>
        <source>Cross-Board Coupling Optimization ：</source>
        <translation>Cross-Board Coupling Optimization ：</translation>
    </message>
    <message>
        <source>Ghost Elimination Enhancement ：</source>
        <translation>Ghost Elimination Enhancement ：</translation>
    </message>
    <message>
        <source>Clampling Enhancement ：</source>
        <translation>Clamping Enhancement ：</translation>
    </message>
    <message>
        <source>Reg 1 ：</source>
        <translation>Reg 1 ：</translation>
    </message>
    <message>
        <source>Reg 2 ：</source>
        <translation>Reg 2 ：</translation>
    </message>
    <message>
        <source>Reg 3 ：</source>
        <translation>Reg 3 ：</translation>
    </message>
    <message>
        <source>Reg 4 ：</source>
        <translation>Reg 4 ：</translation>
    </message>
    <message>
        <source>Reg 5 ：</source>
        <translation>Reg 5 ：</translation>
    </message>
    <message>
        <source>WinRegister_FM6363</source>
        <translation>FM6363 Register Config</translation>
    </message>
    <message>
        <source>R</source>
        <translation>R</translation>
    </message>
    <message>
        <source>G</source>
        <translation>G</translation>
    </message>
    <message>
        <source>B</source>
        <translation>B</translation>
    </message>
    <message>
        <source>Current Gain</source>
        <translation>Current Gain</translation>
    </message>
    <message>
        <source>Synchronize</source>
        <translation>Synchronize</translation>
    </message>
    <message>
        <source>R ：</source>
        <translation>R ：</translation>
    </message>
    <message>
        <source>G ：</source>
        <translation>G ：</translation>
    </message>
    <message>
        <source>B ：</source>
        <translation>B ：</translation>
    </message>
    <message>
        <source>%</source>
        <translation>%</translation>
    </message>
    <message>
        <source>Advanced Mode</source>
        <translation>Advanced Mode</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>Default</translation>
    </message>
    <message>
        <source>Send</source>
        <translation>Send</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Apply</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Close</translation>
    </message>
</context>
<context>
    <name>WinRegister_HX8863</name>
    <message>
        <source>Register Config %1</source>
        <translation>Register Config %1</translation>
    </message>
    <message>
        <source>Tips</source>
        <translation>Tips</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Error</translation>
    </message>
    <message>
        <source>The value of register cannot be empty!</source>
        <translation>The value of register cannot be empty!</translation>
    </message>
    <message>
        <source>Parameters sent successfully!</source>
        <translation>Parameters sent successfully!</translation>
    </message>
    <message>
        <source>Parameters sending failed!
Error : </source>
        <translation>Parameters sending failed!
Error : </translation>
    </message>
    <message>
        <source>Nothing was sent: this driver chip has no register data to send.</source>
        <translation>Nothing was sent: this driver chip has no register data to send.</translation>
    </message>
    <message>
        <source>Are you sure you want to restore to the default valuse?</source>
        <translation>Are you sure you want to restore to the default values?</translation>
    </message>
    <message>
        <source>Normal Mode</source>
        <translation>Normal Mode</translation>
    </message>
    <message>
        <source>Advanced Mode</source>
        <translation>Advanced Mode</translation>
    </message>
    <message>
        <source>Question</source>
        <translation>Question</translation>
    </message>
</context>
<context>
    <name>WinRegister_HX8863Class</name>
    <message>
        <source>Ghost Elimination Level ：</source>
        <translation>Ghost Elimination Level ：</translation>
    </message>
    <message>
        <source>Clamp Adjustment Time ：</source>
        <translation>Clamp Adjustment Time ：</translation>
    </message>
    <message>
        <source>First Row Offset Level ：</source>
        <translation>First Row Offset Level ：</translation>
    </message>
    <message>
        <source>Low Gray Optimization ：</source>
        <translation>Low Gray Optimization ：</translation>
    </message>
    <message>
        <source>Low Gray Compensation ：</source>
        <translation>Low Gray Compensation ：</translation>
    </message>
    <message>
        <source>Coupling Optimization 1 ：</source>
        <translation>Coupling Optimization 1 ：</translation>
    </message>
    <message>
        <source>Coupling Optimization 2 ：</source>
        <translation>Coupling Optimization 2 ：</translation>
    </message>
    <message>
        <source>Coupling Enhancement ：</source>
        <translation>Coupling Enhancement ：</translation>
    </message>
    <message>
        <source>Voltage Inflection ：</source>
        <translation>Voltage Inflection ：</translation>
    </message>
    <message>
        <source>Energy Saving Mode ：</source>
        <translation>Energy Saving Mode ：</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Open</translation>
    </message>
    <message>
        <source>Reg 1 ：</source>
        <translation>Reg 1 ：</translation>
    </message>
    <message>
        <source>Reg 2 ：</source>
        <translation>Reg 2 ：</translation>
    </message>
    <message>
        <source>Reg 3 ：</source>
        <translation>Reg 3 ：</translation>
    </message>
    <message>
        <source>Reg 4 ：</source>
        <translation>Reg 4 ：</translation>
    </message>
    <message>
        <source>Reg 5 ：</source>
        <translation>Reg 5 ：</translation>
    </message>
    <message>
        <source>Reg 6 ：</source>
        <translation>Reg 6 ：</translation>
    </message>
    <message>
        <source>Reg 7 ：</source>
        <translation>Reg 7 ：</translation>
    </message>
    <message>
        <source>Reg 8 ：</source>
        <translation>Reg 8 ：</translation>
    </message>
    <message>
        <source>Reg 9 ：</source>
        <translation>Reg 9 ：</translation>
    </message>
    <message>
        <source>Reg 10 ：</source>
        <translation>Reg 10 ：</translation>
    </message>
    <message>
        <source>Reg 11 ：</source>
        <translation>Reg 11 ：</translation>
    </message>
    <message>
        <source>WinRegister_HX8863</source>
        <translation>HX8863 Register Config</translation>
    </message>
    <message>
        <source>R</source>
        <translation>R</translation>
    </message>
    <message>
        <source>G</source>
        <translation>G</translation>
    </message>
    <message>
        <source>B</source>
        <translation>B</translation>
    </message>
    <message>
        <source>Current Gain</source>
        <translation>Current Gain</translation>
    </message>
    <message>
        <source>Synchronize</source>
        <translation>Synchronize</translation>
    </message>
    <message>
        <source>R ：</source>
        <translation>R ：</translation>
    </message>
    <message>
        <source>G ：</source>
        <translation>G ：</translation>
    </message>
    <message>
        <source>B ：</source>
        <translation>B ：</translation>
    </message>
    <message>
        <source>%</source>
        <translation>%</translation>
    </message>
    <message>
        <source>Advanced Mode</source>
        <translation>Advanced Mode</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>Default</translation>
    </message>
    <message>
        <source>Send</source>
        <translation>Send</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Apply</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Close</translation>
    </message>
</context>
<context>
    <name>WinRegister_ICN1063</name>
    <message>
        <source>Register Config ICN1063</source>
        <translation>Register Config ICN1063</translation>
    </message>
    <message>
        <source>Tips</source>
        <translation>Tips</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Error</translation>
    </message>
    <message>
        <source>The value of register cannot be empty!</source>
        <translation>The value of register cannot be empty!</translation>
    </message>
    <message>
        <source>Parameters sent successfully!</source>
        <translation>Parameters sent successfully!</translation>
    </message>
    <message>
        <source>Parameters sending failed!
Error : </source>
        <translation>Parameters sending failed!
Error : </translation>
    </message>
    <message>
        <source>Nothing was sent: this driver chip has no register data to send.</source>
        <translation>Nothing was sent: this driver chip has no register data to send.</translation>
    </message>
    <message>
        <source>Are you sure you want to restore to the default valuse?</source>
        <translation>Are you sure you want to restore to the default values?</translation>
    </message>
    <message>
        <source>Normal Mode</source>
        <translation>Normal Mode</translation>
    </message>
    <message>
        <source>Advanced Mode</source>
        <translation>Advanced Mode</translation>
    </message>
    <message>
        <source>Question</source>
        <translation>Question</translation>
    </message>
</context>
<context>
    <name>WinRegister_ICN1063Class</name>
    <message>
        <source>Open</source>
        <translation>Open</translation>
    </message>
    <message>
        <source>Ghost Elimination Level ：</source>
        <translation>Ghost Elimination Level ：</translation>
    </message>
    <message>
        <source>First Row Dark Offset ：</source>
        <translation>First Row Dark Offset ：</translation>
    </message>
    <message>
        <source>Low Gray Compensation ：</source>
        <translation>Low Gray Compensation ：</translation>
    </message>
    <message>
        <source>Coupling Optimization 1 ：</source>
        <translation>Coupling Optimization 1 ：</translation>
    </message>
    <message>
        <source>Coupling Optimization 2 ：</source>
        <translation>Coupling Optimization 2 ：</translation>
    </message>
    <message>
        <source>Voltage Inflection ：</source>
        <translation>Voltage Inflection ：</translation>
    </message>
    <message>
        <source>Slow Opening ：</source>
        <translation>Slow Opening ：</translation>
    </message>
    <message>
        <source>Low Grayscale Smoothing ：</source>
        <translation>Low Grayscale Smoothing ：</translation>
    </message>
    <message>
        <source>Reg 1 ：</source>
        <translation>Reg 1 ：</translation>
    </message>
    <message>
        <source>Reg 2 ：</source>
        <translation>Reg 2 ：</translation>
    </message>
    <message>
        <source>Reg 3 ：</source>
        <translation>Reg 3 ：</translation>
    </message>
    <message>
        <source>Reg 4 ：</source>
        <translation>Reg 4 ：</translation>
    </message>
    <message>
        <source>Reg 5 ：</source>
        <translation>Reg 5 ：</translation>
    </message>
    <message>
        <source>Reg 6 ：</source>
        <translation>Reg 6 ：</translation>
    </message>
    <message>
        <source>Reg 7 ：</source>
        <translation>Reg 7 ：</translation>
    </message>
    <message>
        <source>Reg 8 ：</source>
        <translation>Reg 8 ：</translation>
    </message>
    <message>
        <source>Reg 9 ：</source>
        <translation>Reg 9 ：</translation>
    </message>
    <message>
        <source>Reg 10 ：</source>
        <translation>Reg 10 ：</translation>
    </message>
    <message>
        <source>Reg 11 ：</source>
        <translation>Reg 11 ：</translation>
    </message>
    <message>
        <source>Reg 12 ：</source>
        <translation>Reg 12 ：</translation>
    </message>
    <message>
        <source>Reg 13 ：</source>
        <translation>Reg 13 ：</translation>
    </message>
    <message>
        <source>Reg 14 ：</source>
        <translation>Reg 14 ：</translation>
    </message>
    <message>
        <source>Reg 15 ：</source>
        <translation>Reg 15 ：</translation>
    </message>
    <message>
        <source>Reg 16 ：</source>
        <translation>Reg 16 ：</translation>
    </message>
    <message>
        <source>WinRegister_ICN1063</source>
        <translation>ICN1063 Register Config</translation>
    </message>
    <message>
        <source>R</source>
        <translation>R</translation>
    </message>
    <message>
        <source>G</source>
        <translation>G</translation>
    </message>
    <message>
        <source>B</source>
        <translation>B</translation>
    </message>
    <message>
        <source>Current Gain</source>
        <translation>Current Gain</translation>
    </message>
    <message>
        <source>Synchronize</source>
        <translation>Synchronize</translation>
    </message>
    <message>
        <source>R ：</source>
        <translation>R ：</translation>
    </message>
    <message>
        <source>G ：</source>
        <translation>G ：</translation>
    </message>
    <message>
        <source>B ：</source>
        <translation>B ：</translation>
    </message>
    <message>
        <source>%</source>
        <translation>%</translation>
    </message>
    <message>
        <source>Advanced Mode</source>
        <translation>Advanced Mode</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>Default</translation>
    </message>
    <message>
        <source>Send</source>
        <translation>Send</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Apply</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Close</translation>
    </message>
</context>
<context>
    <name>WinRegister_ICN1065</name>
    <message>
        <source>Effect First</source>
        <translation>Effect First</translation>
    </message>
    <message>
        <source>Low Power First</source>
        <translation>Low Power First</translation>
    </message>
    <message>
        <source>Register Config %1</source>
        <translation>Register Config %1</translation>
    </message>
    <message>
        <source>Tips</source>
        <translation>Tips</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Error</translation>
    </message>
    <message>
        <source>The value of register cannot be empty!</source>
        <translation>The value of register cannot be empty!</translation>
    </message>
    <message>
        <source>Parameters sent successfully!</source>
        <translation>Parameters sent successfully!</translation>
    </message>
    <message>
        <source>Parameters sending failed!
Error : </source>
        <translation>Parameters sending failed!
Error : </translation>
    </message>
    <message>
        <source>Nothing was sent: this driver chip has no register data to send.</source>
        <translation>Nothing was sent: this driver chip has no register data to send.</translation>
    </message>
    <message>
        <source>Are you sure you want to restore to the default valuse?</source>
        <translation>Are you sure you want to restore to the default values?</translation>
    </message>
    <message>
        <source>Normal Mode</source>
        <translation>Normal Mode</translation>
    </message>
    <message>
        <source>Advanced Mode</source>
        <translation>Advanced Mode</translation>
    </message>
    <message>
        <source>Question</source>
        <translation>Question</translation>
    </message>
</context>
<context>
    <name>WinRegister_ICN1065Class</name>
    <message>
        <source>Ghost Elimination Level ：</source>
        <translation>Ghost Elimination Level ：</translation>
    </message>
    <message>
        <source>Ghost Elimination Time ：</source>
        <translation>Ghost Elimination Time ：</translation>
    </message>
    <message>
        <source>Low Gray Optimization ：</source>
        <translation>Low Gray Optimization ：</translation>
    </message>
    <message>
        <source>First Row Offset ：</source>
        <translation>First Row Offset ：</translation>
    </message>
    <message>
        <source>First Row Offset Time ：</source>
        <translation>First Row Offset Time ：</translation>
    </message>
    <message>
        <source>Low Gray Offset ：</source>
        <translation>Low Gray Offset ：</translation>
    </message>
    <message>
        <source>Coupling Optimization 1 ：</source>
        <translation>Coupling Optimization 1 ：</translation>
    </message>
    <message>
        <source>Coupling Optimization 2 ：</source>
        <translation>Coupling Optimization 2 ：</translation>
    </message>
    <message>
        <source>Voltage Inflection ：</source>
        <translation>Voltage Inflection ：</translation>
    </message>
    <message>
        <source>Slow Opening ：</source>
        <translation>Slow Opening ：</translation>
    </message>
    <message>
        <source>Energy Saving Mode ：</source>
        <translation>Energy Saving Mode ：</translation>
    </message>
    <message>
        <source>Gradient Optimization ：</source>
        <translation>Gradient Optimization ：</translation>
    </message>
    <message>
        <source>Low Grayscale Smoothing ：</source>
        <translation>Low Grayscale Smoothing ：</translation>
    </message>
    <message>
        <source>Current Verification ：</source>
        <translation>Current Verification ：</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Open</translation>
    </message>
    <message>
        <source>Reg 1 ：</source>
        <translation>Reg 1 ：</translation>
    </message>
    <message>
        <source>Reg 2 ：</source>
        <translation>Reg 2 ：</translation>
    </message>
    <message>
        <source>Reg 3 ：</source>
        <translation>Reg 3 ：</translation>
    </message>
    <message>
        <source>Reg 4 ：</source>
        <translation>Reg 4 ：</translation>
    </message>
    <message>
        <source>Reg 5 ：</source>
        <translation>Reg 5 ：</translation>
    </message>
    <message>
        <source>Reg 6 ：</source>
        <translation>Reg 6 ：</translation>
    </message>
    <message>
        <source>Reg 7 ：</source>
        <translation>Reg 7 ：</translation>
    </message>
    <message>
        <source>Reg 8 ：</source>
        <translation>Reg 8 ：</translation>
    </message>
    <message>
        <source>Reg 9 ：</source>
        <translation>Reg 9 ：</translation>
    </message>
    <message>
        <source>Reg 10 ：</source>
        <translation>Reg 10 ：</translation>
    </message>
    <message>
        <source>Reg 11 ：</source>
        <translation>Reg 11 ：</translation>
    </message>
    <message>
        <source>Reg 12 ：</source>
        <translation>Reg 12 ：</translation>
    </message>
    <message>
        <source>Reg 13 ：</source>
        <translation>Reg 13 ：</translation>
    </message>
    <message>
        <source>Reg 14 ：</source>
        <translation>Reg 14 ：</translation>
    </message>
    <message>
        <source>Reg 15 ：</source>
        <translation>Reg 15 ：</translation>
    </message>
    <message>
        <source>Reg 16 ：</source>
        <translation>Reg 16 ：</translation>
    </message>
    <message>
        <source>WinRegister_ICN1065</source>
        <translation>ICN1065 Register Config</translation>
    </message>
    <message>
        <source>R</source>
        <translation>R</translation>
    </message>
    <message>
        <source>G</source>
        <translation>G</translation>
    </message>
    <message>
        <source>B</source>
        <translation>B</translation>
    </message>
    <message>
        <source>Current Gain</source>
        <translation>Current Gain</translation>
    </message>
    <message>
        <source>Synchronize</source>
        <translation>Synchronize</translation>
    </message>
    <message>
        <source>R ：</source>
        <translation>R ：</translation>
    </message>
    <message>
        <source>G ：</source>
        <translation>G ：</translation>
    </message>
    <message>
        <source>B ：</source>
        <translation>B ：</translation>
    </message>
    <message>
        <source>%</source>
        <translation>%</translation>
    </message>
    <message>
        <source>Advanced Mode</source>
        <translation>Advanced Mode</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>Default</translation>
    </message>
    <message>
        <source>Send</source>
        <translation>Send</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Apply</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Close</translation>
    </message>
</context>
<context>
    <name>WinRegister_ICN1065L</name>
    <message>
        <source>Mode 1</source>
        <translation>Mode 1</translation>
    </message>
    <message>
        <source>Mode 2</source>
        <translation>Mode 2</translation>
    </message>
    <message>
        <source>Mode 3</source>
        <translation>Mode 3</translation>
    </message>
    <message>
        <source>Effect First</source>
        <translation>Effect First</translation>
    </message>
    <message>
        <source>Performance First</source>
        <translation>Performance First</translation>
    </message>
    <message>
        <source>Low Power First</source>
        <translation>Low Power First</translation>
    </message>
    <message>
        <source>Register Config ICN1065L</source>
        <translation>Register Config ICN1065L</translation>
    </message>
    <message>
        <source>Tips</source>
        <translation>Tips</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Error</translation>
    </message>
    <message>
        <source>The value of register cannot be empty!</source>
        <translation>The value of register cannot be empty!</translation>
    </message>
    <message>
        <source>Parameters sent successfully!</source>
        <translation>Parameters sent successfully!</translation>
    </message>
    <message>
        <source>Parameters sending failed!
Error : </source>
        <translation>Parameters sending failed!
Error : </translation>
    </message>
    <message>
        <source>Nothing was sent: this driver chip has no register data to send.</source>
        <translation>Nothing was sent: this driver chip has no register data to send.</translation>
    </message>
    <message>
        <source>Are you sure you want to restore to the default valuse?</source>
        <translation>Are you sure you want to restore to the default values?</translation>
    </message>
    <message>
        <source>Normal Mode</source>
        <translation>Normal Mode</translation>
    </message>
    <message>
        <source>Advanced Mode</source>
        <translation>Advanced Mode</translation>
    </message>
    <message>
        <source>Question</source>
        <translation>Question</translation>
    </message>
</context>
<context>
    <name>WinRegister_ICN1065LClass</name>
    <message>
        <source>Open</source>
        <translation>Open</translation>
    </message>
    <message>
        <source>Ghost Elimination Level ：</source>
        <translation>Ghost Elimination Level ：</translation>
    </message>
    <message>
        <source>Ghost Elimination Time ：</source>
        <translation>Ghost Elimination Time ：</translation>
    </message>
    <message>
        <source>First Row Dim Compensation ：</source>
        <translation>First Row Dim Compensation ：</translation>
    </message>
    <message>
        <source>Coarse-tuning Of 1st Row Compensation ：</source>
        <translation>Coarse-tuning Of 1st Row Compensation ：</translation>
    </message>
    <message>
        <source>Time Of 1st Row Dim Compensation ：</source>
        <translation>Time Of 1st Row Dim Compensation ：</translation>
    </message>
    <message>
        <source>Low Grayscale Smoothing ：</source>
        <translation>Low Grayscale Smoothing ：</translation>
    </message>
    <message>
        <source>Low Gray Color Cast Compensation ：</source>
        <translation>Low Gray Color Cast Compensation ：</translation>
    </message>
    <message>
        <source>Coupling Optimization 1 ：</source>
        <translation>Coupling Optimization 1 ：</translation>
    </message>
    <message>
        <source>Coupling Optimization 2 ：</source>
        <translation>Coupling Optimization 2 ：</translation>
    </message>
    <message>
        <source>Coupling Optimization Mode ：</source>
        <translation>Coupling Optimization Mode ：</translation>
    </message>
    <message>
        <source>Coupling Enhancement ：</source>
        <translation>Coupling Enhancement ：</translation>
    </message>
    <message>
        <source>Slow Opening ：</source>
        <translation>Slow Opening ：</translation>
    </message>
    <message>
        <source>Voltage Inflection ：</source>
        <translation>Voltage Inflection ：</translation>
    </message>
    <message>
        <source>Energy Saving Mode ：</source>
        <translation>Energy Saving Mode ：</translation>
    </message>
    <message>
        <source>Reg 1 ：</source>
        <translation>Reg 1 ：</translation>
    </message>
    <message>
        <source>Reg 2 ：</source>
        <translation>Reg 2 ：</translation>
    </message>
    <message>
        <source>Reg 3 ：</source>
        <translation>Reg 3 ：</translation>
    </message>
    <message>
        <source>Reg 4 ：</source>
        <translation>Reg 4 ：</translation>
    </message>
    <message>
        <source>Reg 5 ：</source>
        <translation>Reg 5 ：</translation>
    </message>
    <message>
        <source>Reg 6 ：</source>
        <translation>Reg 6 ：</translation>
    </message>
    <message>
        <source>Reg 7 ：</source>
        <translation>Reg 7 ：</translation>
    </message>
    <message>
        <source>Reg 8 ：</source>
        <translation>Reg 8 ：</translation>
    </message>
    <message>
        <source>Reg 9 ：</source>
        <translation>Reg 9 ：</translation>
    </message>
    <message>
        <source>Reg 10 ：</source>
        <translation>Reg 10 ：</translation>
    </message>
    <message>
        <source>Reg 11 ：</source>
        <translation>Reg 11 ：</translation>
    </message>
    <message>
        <source>Reg 12 ：</source>
        <translation>Reg 12 ：</translation>
    </message>
    <message>
        <source>Reg 13 ：</source>
        <translation>Reg 13 ：</translation>
    </message>
    <message>
        <source>Reg 14 ：</source>
        <translation>Reg 14 ：</translation>
    </message>
    <message>
        <source>Reg 15 ：</source>
        <translation>Reg 15 ：</translation>
    </message>
    <message>
        <source>Reg 16 ：</source>
        <translation>Reg 16 ：</translation>
    </message>
    <message>
        <source>Reg 17 ：</source>
        <translation>Reg 17 ：</translation>
    </message>
    <message>
        <source>Reg 18 ：</source>
        <translation>Reg 18 ：</translation>
    </message>
    <message>
        <source>Reg 19 ：</source>
        <translation>Reg 19 ：</translation>
    </message>
    <message>
        <source>Reg 20 ：</source>
        <translation>Reg 20 ：</translation>
    </message>
    <message>
        <source>Reg 21 ：</source>
        <translation>Reg 21 ：</translation>
    </message>
    <message>
        <source>R</source>
        <translation>R</translation>
    </message>
    <message>
        <source>G</source>
        <translation>G</translation>
    </message>
    <message>
        <source>B</source>
        <translation>B</translation>
    </message>
    <message>
        <source>Current Gain</source>
        <translation>Current Gain</translation>
    </message>
    <message>
        <source>Synchronize</source>
        <translation>Synchronize</translation>
    </message>
    <message>
        <source>R ：</source>
        <translation>R ：</translation>
    </message>
    <message>
        <source>G ：</source>
        <translation>G ：</translation>
    </message>
    <message>
        <source>B ：</source>
        <translation>B ：</translation>
    </message>
    <message>
        <source>%</source>
        <translation>%</translation>
    </message>
    <message>
        <source>Advanced Mode</source>
        <translation>Advanced Mode</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>Default</translation>
    </message>
    <message>
        <source>Send</source>
        <translation>Send</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Apply</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>WinRegister_ICN1065L</source>
        <translation>ICN1065L Register Config</translation>
    </message>
</context>
<context>
    <name>WinRegister_ICN1065S</name>
    <message>
        <source>Effect First</source>
        <translation>Effect First</translation>
    </message>
    <message>
        <source>Performance First</source>
        <translation>Performance First</translation>
    </message>
    <message>
        <source>Low Power First</source>
        <translation>Low Power First</translation>
    </message>
    <message>
        <source>Register Config ICN1065S</source>
        <translation>Register Config ICN1065S</translation>
    </message>
    <message>
        <source>Tips</source>
        <translation>Tips</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Error</translation>
    </message>
    <message>
        <source>The value of register cannot be empty!</source>
        <translation>The value of register cannot be empty!</translation>
    </message>
    <message>
        <source>Parameters sent successfully!</source>
        <translation>Parameters sent successfully!</translation>
    </message>
    <message>
        <source>Parameters sending failed!
Error : </source>
        <translation>Parameters sending failed!
Error : </translation>
    </message>
    <message>
        <source>Nothing was sent: this driver chip has no register data to send.</source>
        <translation>Nothing was sent: this driver chip has no register data to send.</translation>
    </message>
    <message>
        <source>Are you sure you want to restore to the default valuse?</source>
        <translation>Are you sure you want to restore to the default values?</translation>
    </message>
    <message>
        <source>Normal Mode</source>
        <translation>Normal Mode</translation>
    </message>
    <message>
        <source>Advanced Mode</source>
        <translation>Advanced Mode</translation>
    </message>
    <message>
        <source>Question</source>
        <translation>Question</translation>
    </message>
</context>
<context>
    <name>WinRegister_ICN1065SClass</name>
    <message>
        <source>Open</source>
        <translation>Open</translation>
    </message>
    <message>
        <source>Ghost Elimination Level ：</source>
        <translation>Ghost Elimination Level ：</translation>
    </message>
    <message>
        <source>Ghost Elimination Time ：</source>
        <translation>Ghost Elimination Time ：</translation>
    </message>
    <message>
        <source>First Scan Dim Compensation ：</source>
        <translation>First Scan Dim Compensation ：</translation>
    </message>
    <message>
        <source>Time Of 1st Scan Dim Compensation ：</source>
        <translation>Time Of 1st Scan Dim Compensation ：</translation>
    </message>
    <message>
        <source>Low Gray Color Cast Compensation ：</source>
        <translation>Low Gray Color Cast Compensation ：</translation>
    </message>
    <message>
        <source>Coupling Optimization 1 ：</source>
        <translation>Coupling Optimization 1 ：</translation>
    </message>
    <message>
        <source>Coupling Optimization 2 ：</source>
        <translation>Coupling Optimization 2 ：</translation>
    </message>
    <message>
        <source>Coupling Optimization 2 Enhancement ：</source>
        <translation>Coupling Optimization 2 Enhancement ：</translation>
    </message>
    <message>
        <source>Slow Opening ：</source>
        <translation>Slow Opening ：</translation>
    </message>
    <message>
        <source>Voltage Inflection ：</source>
        <translation>Voltage Inflection ：</translation>
    </message>
    <message>
        <source>Energy Saving Mode ：</source>
        <translation>Energy Saving Mode ：</translation>
    </message>
    <message>
        <source>Low Grayscale Smoothing ：</source>
        <translation>Low Grayscale Smoothing ：</translation>
    </message>
    <message>
        <source>Reg 1 ：</source>
        <translation>Reg 1 ：</translation>
    </message>
    <message>
        <source>Reg 2 ：</source>
        <translation>Reg 2 ：</translation>
    </message>
    <message>
        <source>Reg 3 ：</source>
        <translation>Reg 3 ：</translation>
    </message>
    <message>
        <source>Reg 4 ：</source>
        <translation>Reg 4 ：</translation>
    </message>
    <message>
        <source>Reg 5 ：</source>
        <translation>Reg 5 ：</translation>
    </message>
    <message>
        <source>Reg 6 ：</source>
        <translation>Reg 6 ：</translation>
    </message>
    <message>
        <source>Reg 7 ：</source>
        <translation>Reg 7 ：</translation>
    </message>
    <message>
        <source>Reg 8 ：</source>
        <translation>Reg 8 ：</translation>
    </message>
    <message>
        <source>Reg 9 ：</source>
        <translation>Reg 9 ：</translation>
    </message>
    <message>
        <source>Reg 10 ：</source>
        <translation>Reg 10 ：</translation>
    </message>
    <message>
        <source>Reg 11 ：</source>
        <translation>Reg 11 ：</translation>
    </message>
    <message>
        <source>Reg 12 ：</source>
        <translation>Reg 12 ：</translation>
    </message>
    <message>
        <source>Reg 13 ：</source>
        <translation>Reg 13 ：</translation>
    </message>
    <message>
        <source>Reg 14 ：</source>
        <translation>Reg 14 ：</translation>
    </message>
    <message>
        <source>Reg 15 ：</source>
        <translation>Reg 15 ：</translation>
    </message>
    <message>
        <source>Reg 16 ：</source>
        <translation>Reg 16 ：</translation>
    </message>
    <message>
        <source>Reg 17 ：</source>
        <translation>Reg 17 ：</translation>
    </message>
    <message>
        <source>Reg 18 ：</source>
        <translation>Reg 18 ：</translation>
    </message>
    <message>
        <source>Reg 19 ：</source>
        <translation>Reg 19 ：</translation>
    </message>
    <message>
        <source>Reg 20 ：</source>
        <translation>Reg 20 ：</translation>
    </message>
    <message>
        <source>Reg 21 ：</source>
        <translation>Reg 21 ：</translation>
    </message>
    <message>
        <source>Reg 22 ：</source>
        <translation>Reg 22 ：</translation>
    </message>
    <message>
        <source>Reg 23 ：</source>
        <translation>Reg 23 ：</translation>
    </message>
    <message>
        <source>Reg 24 ：</source>
        <translation>Reg 24 ：</translation>
    </message>
    <message>
        <source>Reg 25 ：</source>
        <translation>Reg 25 ：</translation>
    </message>
    <message>
        <source>Reg 26 ：</source>
        <translation>Reg 26 ：</translation>
    </message>
    <message>
        <source>Reg 27 ：</source>
        <translation>Reg 27 ：</translation>
    </message>
    <message>
        <source>Reg 28 ：</source>
        <translation>Reg 28 ：</translation>
    </message>
    <message>
        <source>Reg 29 ：</source>
        <translation>Reg 29 ：</translation>
    </message>
    <message>
        <source>Reg 30 ：</source>
        <translation>Reg 30 ：</translation>
    </message>
    <message>
        <source>Reg 31 ：</source>
        <translation>Reg 31 ：</translation>
    </message>
    <message>
        <source>Reg 32 ：</source>
        <translation>Reg 32 ：</translation>
    </message>
    <message>
        <source>Reg 33 ：</source>
        <translation>Reg 33 ：</translation>
    </message>
    <message>
        <source>Reg 34 ：</source>
        <translation>Reg 34 ：</translation>
    </message>
    <message>
        <source>R</source>
        <translation>R</translation>
    </message>
    <message>
        <source>G</source>
        <translation>G</translation>
    </message>
    <message>
        <source>B</source>
        <translation>B</translation>
    </message>
    <message>
        <source>Current Gain</source>
        <translation>Current Gain</translation>
    </message>
    <message>
        <source>Synchronize</source>
        <translation>Synchronize</translation>
    </message>
    <message>
        <source>R ：</source>
        <translation>R ：</translation>
    </message>
    <message>
        <source>G ：</source>
        <translation>G ：</translation>
    </message>
    <message>
        <source>B ：</source>
        <translation>B ：</translation>
    </message>
    <message>
        <source>%</source>
        <translation>%</translation>
    </message>
    <message>
        <source>Advanced Mode</source>
        <translation>Advanced Mode</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>Default</translation>
    </message>
    <message>
        <source>Send</source>
        <translation>Send</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Apply</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>WinRegister_ICN1065S</source>
        <translation>ICN1065S Register Config</translation>
    </message>
</context>
<context>
    <name>WinRegister_ICN2038S</name>
    <message>
        <source>Register Config ICN2038s </source>
        <translation>Register Config ICN2038s </translation>
    </message>
    <message>
        <source>Tips</source>
        <translation>Tips</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Error</translation>
    </message>
    <message>
        <source>The value of register cannot be empty!</source>
        <translation>The value of register cannot be empty!</translation>
    </message>
    <message>
        <source>Parameters sent successfully!</source>
        <translation>Parameters sent successfully!</translation>
    </message>
    <message>
        <source>Parameters sending failed!
Error : </source>
        <translation>Parameters sending failed!
Error : </translation>
    </message>
    <message>
        <source>Nothing was sent: this driver chip has no register data to send.</source>
        <translation>Nothing was sent: this driver chip has no register data to send.</translation>
    </message>
    <message>
        <source>Are you sure you want to restore to the default valuse?</source>
        <translation>Are you sure you want to restore to the default values?</translation>
    </message>
    <message>
        <source>Normal Mode</source>
        <translation>Normal Mode</translation>
    </message>
    <message>
        <source>Advanced Mode</source>
        <translation>Advanced Mode</translation>
    </message>
    <message>
        <source>Question</source>
        <translation>Question</translation>
    </message>
</context>
<context>
    <name>WinRegister_ICN2038SClass</name>
    <message>
        <source>Ghost Elimination Level ：</source>
        <translation>Ghost Elimination Level ：</translation>
    </message>
    <message>
        <source>Low Gray Compensation ：</source>
        <translation>Low Gray Compensation ：</translation>
    </message>
    <message>
        <source>Reg 1 ：</source>
        <translation>Reg 1 ：</translation>
    </message>
    <message>
        <source>Reg 2 ：</source>
        <translation>Reg 2 ：</translation>
    </message>
    <message>
        <source>WinRegister_ICN2038S</source>
        <translation>ICN2038S Register Config</translation>
    </message>
    <message>
        <source>R</source>
        <translation>R</translation>
    </message>
    <message>
        <source>G</source>
        <translation>G</translation>
    </message>
    <message>
        <source>B</source>
        <translation>B</translation>
    </message>
    <message>
        <source>Current Gain</source>
        <translation>Current Gain</translation>
    </message>
    <message>
        <source>Synchronize</source>
        <translation>Synchronize</translation>
    </message>
    <message>
        <source>R ：</source>
        <translation>R ：</translation>
    </message>
    <message>
        <source>G ：</source>
        <translation>G ：</translation>
    </message>
    <message>
        <source>B ：</source>
        <translation>B ：</translation>
    </message>
    <message>
        <source>%</source>
        <translation>%</translation>
    </message>
    <message>
        <source>Advanced Mode</source>
        <translation>Advanced Mode</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>Default</translation>
    </message>
    <message>
        <source>Send</source>
        <translation>Send</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Apply</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Close</translation>
    </message>
</context>
<context>
    <name>WinRegister_ICN2053</name>
    <message>
        <source>Register Config ICN2053</source>
        <translation>Register Config ICN2053</translation>
    </message>
    <message>
        <source>Tips</source>
        <translation>Tips</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Error</translation>
    </message>
    <message>
        <source>The value of register cannot be empty!</source>
        <translation>The value of register cannot be empty!</translation>
    </message>
    <message>
        <source>Parameters sent successfully!</source>
        <translation>Parameters sent successfully!</translation>
    </message>
    <message>
        <source>Parameters sending failed!
Error : </source>
        <translation>Parameters sending failed!
Error : </translation>
    </message>
    <message>
        <source>Nothing was sent: this driver chip has no register data to send.</source>
        <translation>Nothing was sent: this driver chip has no register data to send.</translation>
    </message>
    <message>
        <source>Are you sure you want to restore to the default valuse?</source>
        <translation>Are you sure you want to restore to the default values?</translation>
    </message>
    <message>
        <source>Normal Mode</source>
        <translation>Normal Mode</translation>
    </message>
    <message>
        <source>Advanced Mode</source>
        <translation>Advanced Mode</translation>
    </message>
    <message>
        <source>Question</source>
        <translation>Question</translation>
    </message>
</context>
<context>
    <name>WinRegister_ICN2053Class</name>
    <message>
        <source>Open</source>
        <translation>Open</translation>
    </message>
    <message>
        <source>First Scan Dark Offset ：</source>
        <translation>First Scan Dark Offset ：</translation>
    </message>
    <message>
        <source>Low Grayscale Smoothing ：</source>
        <translation>Low Grayscale Smoothing ：</translation>
    </message>
    <message>
        <source>Low Gray Compensation ：</source>
        <translation>Low Gray Compensation ：</translation>
    </message>
    <message>
        <source>Ghost Elimination Level ：</source>
        <translation>Ghost Elimination Level ：</translation>
    </message>
    <message>
        <source>Text Ghosting Elimination ：</source>
        <translation>Text Ghosting Elimination ：</translation>
    </message>
    <message>
        <source>Cross-Board Coupling ：</source>
        <translation>Cross-Board Coupling ：</translation>
    </message>
    <message>
        <source>Reg 1 ：</source>
        <translation>Reg 1 ：</translation>
    </message>
    <message>
        <source>Reg 2 ：</source>
        <translation>Reg 2 ：</translation>
    </message>
    <message>
        <source>Reg 3 ：</source>
        <translation>Reg 3 ：</translation>
    </message>
    <message>
        <source>Reg 4 ：</source>
        <translation>Reg 4 ：</translation>
    </message>
    <message>
        <source>WinRegister_ICN2053</source>
        <translation>ICN2053 Register Config</translation>
    </message>
    <message>
        <source>R</source>
        <translation>R</translation>
    </message>
    <message>
        <source>G</source>
        <translation>G</translation>
    </message>
    <message>
        <source>B</source>
        <translation>B</translation>
    </message>
    <message>
        <source>Current Gain</source>
        <translation>Current Gain</translation>
    </message>
    <message>
        <source>Synchronize</source>
        <translation>Synchronize</translation>
    </message>
    <message>
        <source>R ：</source>
        <translation>R ：</translation>
    </message>
    <message>
        <source>G ：</source>
        <translation>G ：</translation>
    </message>
    <message>
        <source>B ：</source>
        <translation>B ：</translation>
    </message>
    <message>
        <source>%</source>
        <translation>%</translation>
    </message>
    <message>
        <source>Advanced Mode</source>
        <translation>Advanced Mode</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>Default</translation>
    </message>
    <message>
        <source>Send</source>
        <translation>Send</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Apply</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Close</translation>
    </message>
</context>
<context>
    <name>WinRegister_ICN2065</name>
    <message>
        <source>Effect First</source>
        <translation>Effect First</translation>
    </message>
    <message>
        <source>Low Power First</source>
        <translation>Low Power First</translation>
    </message>
    <message>
        <source>Register Config %1</source>
        <translation>Register Config %1</translation>
    </message>
    <message>
        <source>Tips</source>
        <translation>Tips</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Error</translation>
    </message>
    <message>
        <source>The value of register cannot be empty!</source>
        <translation>The value of register cannot be empty!</translation>
    </message>
    <message>
        <source>Parameters sent successfully!</source>
        <translation>Parameters sent successfully!</translation>
    </message>
    <message>
        <source>Parameters sending failed!
Error : </source>
        <translation>Parameters sending failed!
Error : </translation>
    </message>
    <message>
        <source>Nothing was sent: this driver chip has no register data to send.</source>
        <translation>Nothing was sent: this driver chip has no register data to send.</translation>
    </message>
    <message>
        <source>Are you sure you want to restore to the default valuse?</source>
        <translation>Are you sure you want to restore to the default values?</translation>
    </message>
    <message>
        <source>Normal Mode</source>
        <translation>Normal Mode</translation>
    </message>
    <message>
        <source>Advanced Mode</source>
        <translation>Advanced Mode</translation>
    </message>
    <message>
        <source>Question</source>
        <translation>Question</translation>
    </message>
</context>
<context>
    <name>WinRegister_ICN2065Class</name>
    <message>
        <source>Ghost Elimination Level ：</source>
        <translation>Ghost Elimination Level ：</translation>
    </message>
    <message>
        <source>Ghost Elimination Time ：</source>
        <translation>Ghost Elimination Time ：</translation>
    </message>
    <message>
        <source>First Scan Dark Offset ：</source>
        <translation>First Scan Dark Offset ：</translation>
    </message>
    <message>
        <source>Fine-Tuning</source>
        <translation>Fine-Tuning</translation>
    </message>
    <message>
        <source>First Scan Offset Time ：</source>
        <translation>First Scan Offset Time ：</translation>
    </message>
    <message>
        <source>Low Grayscale Offset ：</source>
        <translation>Low Grayscale Offset ：</translation>
    </message>
    <message>
        <source>Coupling Optimization 1 ：</source>
        <translation>Coupling Optimization 1 ：</translation>
    </message>
    <message>
        <source>Coupling Optimization 2 ：</source>
        <translation>Coupling Optimization 2 ：</translation>
    </message>
    <message>
        <source>Enabled</source>
        <translation>Enabled</translation>
    </message>
    <message>
        <source>Slow Opening ：</source>
        <translation>Slow Opening ：</translation>
    </message>
    <message>
        <source>Voltage Inflection ：</source>
        <translation>Voltage Inflection ：</translation>
    </message>
    <message>
        <source>Low Grayscale Smoothing ：</source>
        <translation>Low Grayscale Smoothing ：</translation>
    </message>
    <message>
        <source>Coupling Enhance</source>
        <translation>Coupling Enhance</translation>
    </message>
    <message>
        <source>Energy Saving Mode ：</source>
        <translation>Energy Saving Mode ：</translation>
    </message>
    <message>
        <source>Reg 1 ：</source>
        <translation>Reg 1 ：</translation>
    </message>
    <message>
        <source>Reg 2 ：</source>
        <translation>Reg 2 ：</translation>
    </message>
    <message>
        <source>Reg 3 ：</source>
        <translation>Reg 3 ：</translation>
    </message>
    <message>
        <source>Reg 4 ：</source>
        <translation>Reg 4 ：</translation>
    </message>
    <message>
        <source>Reg 5 ：</source>
        <translation>Reg 5 ：</translation>
    </message>
    <message>
        <source>Reg 6 ：</source>
        <translation>Reg 6 ：</translation>
    </message>
    <message>
        <source>Reg 7 ：</source>
        <translation>Reg 7 ：</translation>
    </message>
    <message>
        <source>Reg 8 ：</source>
        <translation>Reg 8 ：</translation>
    </message>
    <message>
        <source>Reg 9 ：</source>
        <translation>Reg 9 ：</translation>
    </message>
    <message>
        <source>Reg 10 ：</source>
        <translation>Reg 10 ：</translation>
    </message>
    <message>
        <source>Reg 11 ：</source>
        <translation>Reg 11 ：</translation>
    </message>
    <message>
        <source>Reg 12 ：</source>
        <translation>Reg 12 ：</translation>
    </message>
    <message>
        <source>Reg 13 ：</source>
        <translation>Reg 13 ：</translation>
    </message>
    <message>
        <source>Reg 14 ：</source>
        <translation>Reg 14 ：</translation>
    </message>
    <message>
        <source>Reg 15 ：</source>
        <translation>Reg 15 ：</translation>
    </message>
    <message>
        <source>Reg 16 ：</source>
        <translation>Reg 16 ：</translation>
    </message>
    <message>
        <source>Reg 17 ：</source>
        <translation>Reg 17 ：</translation>
    </message>
    <message>
        <source>Reg 18 ：</source>
        <translation>Reg 18 ：</translation>
    </message>
    <message>
        <source>Reg 19 ：</source>
        <translation>Reg 19 ：</translation>
    </message>
    <message>
        <source>Reg 20 ：</source>
        <translation>Reg 20 ：</translation>
    </message>
    <message>
        <source>Reg 21 ：</source>
        <translation>Reg 21 ：</translation>
    </message>
    <message>
        <source>Reg 22 ：</source>
        <translation>Reg 22 ：</translation>
    </message>
    <message>
        <source>Reg 23 ：</source>
        <translation>Reg 23 ：</translation>
    </message>
    <message>
        <source>Reg 24 ：</source>
        <translation>Reg 24 ：</translation>
    </message>
    <message>
        <source>Reg 25 ：</source>
        <translation>Reg 25 ：</translation>
    </message>
    <message>
        <source>Reg 26 ：</source>
        <translation>Reg 26 ：</translation>
    </message>
    <message>
        <source>Reg 27 ：</source>
        <translation>Reg 27 ：</translation>
    </message>
    <message>
        <source>Reg 28 ：</source>
        <translation>Reg 28 ：</translation>
    </message>
    <message>
        <source>Reg 29 ：</source>
        <translation>Reg 29 ：</translation>
    </message>
    <message>
        <source>Reg 30 ：</source>
        <translation>Reg 30 ：</translation>
    </message>
    <message>
        <source>Reg 31 ：</source>
        <translation>Reg 31 ：</translation>
    </message>
    <message>
        <source>Reg 32 ：</source>
        <translation>Reg 32 ：</translation>
    </message>
    <message>
        <source>Reg 33 ：</source>
        <translation>Reg 33 ：</translation>
    </message>
    <message>
        <source>Reg 34 ：</source>
        <translation>Reg 34 ：</translation>
    </message>
    <message>
        <source>Reg 35 ：</source>
        <translation>Reg 35 ：</translation>
    </message>
    <message>
        <source>Reg 36 ：</source>
        <translation>Reg 36 ：</translation>
    </message>
    <message>
        <source>Reg 37 ：</source>
        <translation>Reg 37 ：</translation>
    </message>
    <message>
        <source>Reg 38 ：</source>
        <translation>Reg 38 ：</translation>
    </message>
    <message>
        <source>Reg 39 ：</source>
        <translation>Reg 39 ：</translation>
    </message>
    <message>
        <source>Reg 40 ：</source>
        <translation>Reg 40 ：</translation>
    </message>
    <message>
        <source>Reg 41 ：</source>
        <translation>Reg 41 ：</translation>
    </message>
    <message>
        <source>Reg 42 ：</source>
        <translation>Reg 42 ：</translation>
    </message>
    <message>
        <source>Reg 43 ：</source>
        <translation>Reg 43 ：</translation>
    </message>
    <message>
        <source>Reg 44 ：</source>
        <translation>Reg 44 ：</translation>
    </message>
    <message>
        <source>Reg 45 ：</source>
        <translation>Reg 45 ：</translation>
    </message>
    <message>
        <source>Reg 46 ：</source>
        <translation>Reg 46 ：</translation>
    </message>
    <message>
        <source>Reg 47 ：</source>
        <translation>Reg 47 ：</translation>
    </message>
    <message>
        <source>WinRegister_ICN2065</source>
        <translation>ICN2065 Register Config</translation>
    </message>
    <message>
        <source>R</source>
        <translation>R</translation>
    </message>
    <message>
        <source>G</source>
        <translation>G</translation>
    </message>
    <message>
        <source>B</source>
        <translation>B</translation>
    </message>
    <message>
        <source>Current Gain</source>
        <translation>Current Gain</translation>
    </message>
    <message>
        <source>Synchronize</source>
        <translation>Synchronize</translation>
    </message>
    <message>
        <source>R ：</source>
        <translation>R ：</translation>
    </message>
    <message>
        <source>G ：</source>
        <translation>G ：</translation>
    </message>
    <message>
        <source>B ：</source>
        <translation>B ：</translation>
    </message>
    <message>
        <source>%</source>
        <translation>%</translation>
    </message>
    <message>
        <source>Advanced Mode</source>
        <translation>Advanced Mode</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>Default</translation>
    </message>
    <message>
        <source>Send</source>
        <translation>Send</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Apply</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Close</translation>
    </message>
</context>
<context>
    <name>WinRegister_ICN2153S</name>
    <message>
        <source>Effect First</source>
        <translation>Effect First</translation>
    </message>
    <message>
        <source>Performance First</source>
        <translation>Performance First</translation>
    </message>
    <message>
        <source>Low Power First</source>
        <translation>Low Power First</translation>
    </message>
    <message>
        <source>Register Config ICN2153S</source>
        <translation>Register Config ICN2153S</translation>
    </message>
    <message>
        <source>Tips</source>
        <translation>Tips</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Error</translation>
    </message>
    <message>
        <source>The value of register cannot be empty!</source>
        <translation>The value of register cannot be empty!</translation>
    </message>
    <message>
        <source>Parameters sent successfully!</source>
        <translation>Parameters sent successfully!</translation>
    </message>
    <message>
        <source>Parameters sending failed!
Error : </source>
        <translation>Parameters sending failed!
Error : </translation>
    </message>
    <message>
        <source>Nothing was sent: this driver chip has no register data to send.</source>
        <translation>Nothing was sent: this driver chip has no register data to send.</translation>
    </message>
    <message>
        <source>Are you sure you want to restore to the default valuse?</source>
        <translation>Are you sure you want to restore to the default values?</translation>
    </message>
    <message>
        <source>Normal Mode</source>
        <translation>Normal Mode</translation>
    </message>
    <message>
        <source>Advanced Mode</source>
        <translation>Advanced Mode</translation>
    </message>
    <message>
        <source>Question</source>
        <translation>Question</translation>
    </message>
</context>
<context>
    <name>WinRegister_ICN2153SClass</name>
    <message>
        <source>Open</source>
        <translation>Open</translation>
    </message>
    <message>
        <source>Ghost Elimination Level ：</source>
        <translation>Ghost Elimination Level ：</translation>
    </message>
    <message>
        <source>Ghost Elimination Time ：</source>
        <translation>Ghost Elimination Time ：</translation>
    </message>
    <message>
        <source>First Scan Dim Compensation ：</source>
        <translation>First Scan Dim Compensation ：</translation>
    </message>
    <message>
        <source>Time Of 1st Scan Dim Compensation ：</source>
        <translation>Time Of 1st Scan Dim Compensation ：</translation>
    </message>
    <message>
        <source>Low Gray Color Cast Compensation ：</source>
        <translation>Low Gray Color Cast Compensation ：</translation>
    </message>
    <message>
        <source>Coupling Optimization 1 ：</source>
        <translation>Coupling Optimization 1 ：</translation>
    </message>
    <message>
        <source>Coupling Optimization 2 ：</source>
        <translation>Coupling Optimization 2 ：</translation>
    </message>
    <message>
        <source>Coupling Optimization 2 Enhancement ：</source>
        <translation>Coupling Optimization 2 Enhancement ：</translation>
    </message>
    <message>
        <source>Slow Opening ：</source>
        <translation>Slow Opening ：</translation>
    </message>
    <message>
        <source>Voltage Inflection ：</source>
        <translation>Voltage Inflection ：</translation>
    </message>
    <message>
        <source>Energy Saving Mode ：</source>
        <translation>Energy Saving Mode ：</translation>
    </message>
    <message>
        <source>Low Grayscale Smoothing ：</source>
        <translation>Low Grayscale Smoothing ：</translation>
    </message>
    <message>
        <source>Optimization Of Photography Stripes ：</source>
        <translation>Optimization Of Photography Stripes ：</translation>
    </message>
    <message>
        <source>Reg 1 ：</source>
        <translation>Reg 1 ：</translation>
    </message>
    <message>
        <source>Reg 2 ：</source>
        <translation>Reg 2 ：</translation>
    </message>
    <message>
        <source>Reg 3 ：</source>
        <translation>Reg 3 ：</translation>
    </message>
    <message>
        <source>Reg 4 ：</source>
        <translation>Reg 4 ：</translation>
    </message>
    <message>
        <source>Reg 5 ：</source>
        <translation>Reg 5 ：</translation>
    </message>
    <message>
        <source>Reg 6 ：</source>
        <translation>Reg 6 ：</translation>
    </message>
    <message>
        <source>Reg 7 ：</source>
        <translation>Reg 7 ：</translation>
    </message>
    <message>
        <source>Reg 8 ：</source>
        <translation>Reg 8 ：</translation>
    </message>
    <message>
        <source>Reg 9 ：</source>
        <translation>Reg 9 ：</translation>
    </message>
    <message>
        <source>Reg 10 ：</source>
        <translation>Reg 10 ：</translation>
    </message>
    <message>
        <source>Reg 11 ：</source>
        <translation>Reg 11 ：</translation>
    </message>
    <message>
        <source>Reg 12 ：</source>
        <translation>Reg 12 ：</translation>
    </message>
    <message>
        <source>Reg 13 ：</source>
        <translation>Reg 13 ：</translation>
    </message>
    <message>
        <source>Reg 14 ：</source>
        <translation>Reg 14 ：</translation>
    </message>
    <message>
        <source>Reg 15 ：</source>
        <translation>Reg 15 ：</translation>
    </message>
    <message>
        <source>Reg 16 ：</source>
        <translation>Reg 16 ：</translation>
    </message>
    <message>
        <source>Reg 17 ：</source>
        <translation>Reg 17 ：</translation>
    </message>
    <message>
        <source>Reg 18 ：</source>
        <translation>Reg 18 ：</translation>
    </message>
    <message>
        <source>Reg 19 ：</source>
        <translation>Reg 19 ：</translation>
    </message>
    <message>
        <source>Reg 20 ：</source>
        <translation>Reg 20 ：</translation>
    </message>
    <message>
        <source>Reg 21 ：</source>
        <translation>Reg 21 ：</translation>
    </message>
    <message>
        <source>Reg 22 ：</source>
        <translation>Reg 22 ：</translation>
    </message>
    <message>
        <source>Reg 23 ：</source>
        <translation>Reg 23 ：</translation>
    </message>
    <message>
        <source>Reg 24 ：</source>
        <translation>Reg 24 ：</translation>
    </message>
    <message>
        <source>Reg 25 ：</source>
        <translation>Reg 25 ：</translation>
    </message>
    <message>
        <source>Reg 26 ：</source>
        <translation>Reg 26 ：</translation>
    </message>
    <message>
        <source>Reg 27 ：</source>
        <translation>Reg 27 ：</translation>
    </message>
    <message>
        <source>Reg 28 ：</source>
        <translation>Reg 28 ：</translation>
    </message>
    <message>
        <source>Reg 29 ：</source>
        <translation>Reg 29 ：</translation>
    </message>
    <message>
        <source>Reg 30 ：</source>
        <translation>Reg 30 ：</translation>
    </message>
    <message>
        <source>Reg 31 ：</source>
        <translation>Reg 31 ：</translation>
    </message>
    <message>
        <source>Reg 32 ：</source>
        <translation>Reg 32 ：</translation>
    </message>
    <message>
        <source>Reg 33 ：</source>
        <translation>Reg 33 ：</translation>
    </message>
    <message>
        <source>Reg 34 ：</source>
        <translation>Reg 34 ：</translation>
    </message>
    <message>
        <source>R</source>
        <translation>R</translation>
    </message>
    <message>
        <source>G</source>
        <translation>G</translation>
    </message>
    <message>
        <source>B</source>
        <translation>B</translation>
    </message>
    <message>
        <source>Current Gain</source>
        <translation>Current Gain</translation>
    </message>
    <message>
        <source>Synchronize</source>
        <translation>Synchronize</translation>
    </message>
    <message>
        <source>R ：</source>
        <translation>R ：</translation>
    </message>
    <message>
        <source>G ：</source>
        <translation>G ：</translation>
    </message>
    <message>
        <source>B ：</source>
        <translation>B ：</translation>
    </message>
    <message>
        <source>%</source>
        <translation>%</translation>
    </message>
    <message>
        <source>Advanced Mode</source>
        <translation>Advanced Mode</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>Default</translation>
    </message>
    <message>
        <source>Send</source>
        <translation>Send</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Apply</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>WinRegister_ICN2153S</source>
        <translation>ICN2153S Register Config</translation>
    </message>
</context>
<context>
    <name>WinRegister_ICN2163</name>
    <message>
        <source>Register Config ICN2163</source>
        <translation>Register Config ICN2163</translation>
    </message>
    <message>
        <source>Tips</source>
        <translation>Tips</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Error</translation>
    </message>
    <message>
        <source>The value of register cannot be empty!</source>
        <translation>The value of register cannot be empty!</translation>
    </message>
    <message>
        <source>Parameters sent successfully!</source>
        <translation>Parameters sent successfully!</translation>
    </message>
    <message>
        <source>Parameters sending failed!
Error : </source>
        <translation>Parameters sending failed!
Error : </translation>
    </message>
    <message>
        <source>Nothing was sent: this driver chip has no register data to send.</source>
        <translation>Nothing was sent: this driver chip has no register data to send.</translation>
    </message>
    <message>
        <source>Are you sure you want to restore to the default valuse?</source>
        <translation>Are you sure you want to restore to the default values?</translation>
    </message>
    <message>
        <source>Normal Mode</source>
        <translation>Normal Mode</translation>
    </message>
    <message>
        <source>Advanced Mode</source>
        <translation>Advanced Mode</translation>
    </message>
    <message>
        <source>Question</source>
        <translation>Question</translation>
    </message>
</context>
<context>
    <name>WinRegister_ICN2163Class</name>
    <message>
        <source>Open</source>
        <translation>Open</translation>
    </message>
    <message>
        <source>First Scan Dark Offset ：</source>
        <translation>First Scan Dark Offset ：</translation>
    </message>
    <message>
        <source>Ghost Elimination Level ：</source>
        <translation>Ghost Elimination Level ：</translation>
    </message>
    <message>
        <source>Text Ghosting Elimination ：</source>
        <translation>Text Ghosting Elimination ：</translation>
    </message>
    <message>
        <source>Low Gray Compensation ：</source>
        <translation>Low Gray Compensation ：</translation>
    </message>
    <message>
        <source>Low Grayscale Smoothing ：</source>
        <translation>Low Grayscale Smoothing ：</translation>
    </message>
    <message>
        <source>Cross-Board Coupling ：</source>
        <translation>Cross-Board Coupling ：</translation>
    </message>
    <message>
        <source>Reg 1 ：</source>
        <translation>Reg 1 ：</translation>
    </message>
    <message>
        <source>Reg 2 ：</source>
        <translation>Reg 2 ：</translation>
    </message>
    <message>
        <source>Reg 3 ：</source>
        <translation>Reg 3 ：</translation>
    </message>
    <message>
        <source>Reg 4 ：</source>
        <translation>Reg 4 ：</translation>
    </message>
    <message>
        <source>WinRegister_ICN2163</source>
        <translation>ICN2163 Register Config</translation>
    </message>
    <message>
        <source>R</source>
        <translation>R</translation>
    </message>
    <message>
        <source>G</source>
        <translation>G</translation>
    </message>
    <message>
        <source>B</source>
        <translation>B</translation>
    </message>
    <message>
        <source>Current Gain</source>
        <translation>Current Gain</translation>
    </message>
    <message>
        <source>Synchronize</source>
        <translation>Synchronize</translation>
    </message>
    <message>
        <source>R ：</source>
        <translation>R ：</translation>
    </message>
    <message>
        <source>G ：</source>
        <translation>G ：</translation>
    </message>
    <message>
        <source>B ：</source>
        <translation>B ：</translation>
    </message>
    <message>
        <source>%</source>
        <translation>%</translation>
    </message>
    <message>
        <source>Advanced Mode</source>
        <translation>Advanced Mode</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>Default</translation>
    </message>
    <message>
        <source>Send</source>
        <translation>Send</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Apply</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Close</translation>
    </message>
</context>
<context>
    <name>WinRegister_MBI5034B</name>
    <message>
        <source>High Speed</source>
        <translation>High Speed</translation>
    </message>
    <message>
        <source>Low Speed</source>
        <translation>Low Speed</translation>
    </message>
    <message>
        <source>Register Config MBI5034B</source>
        <translation>Register Config MBI5034B</translation>
    </message>
    <message>
        <source>Tips</source>
        <translation>Tips</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Error</translation>
    </message>
    <message>
        <source>The value of register cannot be empty!</source>
        <translation>The value of register cannot be empty!</translation>
    </message>
    <message>
        <source>Parameters sent successfully!</source>
        <translation>Parameters sent successfully!</translation>
    </message>
    <message>
        <source>Parameters sending failed!
Error : </source>
        <translation>Parameters sending failed!
Error : </translation>
    </message>
    <message>
        <source>Nothing was sent: this driver chip has no register data to send.</source>
        <translation>Nothing was sent: this driver chip has no register data to send.</translation>
    </message>
    <message>
        <source>Are you sure you want to restore to the default valuse?</source>
        <translation>Are you sure you want to restore to the default values?</translation>
    </message>
    <message>
        <source>Normal Mode</source>
        <translation>Normal Mode</translation>
    </message>
    <message>
        <source>Advanced Mode</source>
        <translation>Advanced Mode</translation>
    </message>
    <message>
        <source>Question</source>
        <translation>Question</translation>
    </message>
</context>
<context>
    <name>WinRegister_MBI5034BClass</name>
    <message>
        <source>Threshold Of Leakage Detection ：</source>
        <translation>Threshold Of Leakage Detection ：</translation>
    </message>
    <message>
        <source>Short-Circuit Detection(V) ：</source>
        <translation>Short-Circuit Detection(V) ：</translation>
    </message>
    <message>
        <source>Speed Switch ：</source>
        <translation>Speed Switch ：</translation>
    </message>
    <message>
        <source>0-Power Mode  ：</source>
        <translation>0-Power Mode  ：</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Open</translation>
    </message>
    <message>
        <source>Thermal Protection Mode ：</source>
        <translation>Thermal Protection Mode ：</translation>
    </message>
    <message>
        <source>Reg 1 ：</source>
        <translation>Reg 1 ：</translation>
    </message>
    <message>
        <source>WinRegister_MBI5034B</source>
        <translation>MBI5034B Register Config</translation>
    </message>
    <message>
        <source>R</source>
        <translation>R</translation>
    </message>
    <message>
        <source>G</source>
        <translation>G</translation>
    </message>
    <message>
        <source>B</source>
        <translation>B</translation>
    </message>
    <message>
        <source>Current Gain</source>
        <translation>Current Gain</translation>
    </message>
    <message>
        <source>Synchronize</source>
        <translation>Synchronize</translation>
    </message>
    <message>
        <source>R ：</source>
        <translation>R ：</translation>
    </message>
    <message>
        <source>G ：</source>
        <translation>G ：</translation>
    </message>
    <message>
        <source>B ：</source>
        <translation>B ：</translation>
    </message>
    <message>
        <source>%</source>
        <translation>%</translation>
    </message>
    <message>
        <source>Advanced Mode</source>
        <translation>Advanced Mode</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>Default</translation>
    </message>
    <message>
        <source>Send</source>
        <translation>Send</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Apply</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Close</translation>
    </message>
</context>
<context>
    <name>WinRegister_MBI5124</name>
    <message>
        <source>Register Config MBI5124</source>
        <translation>Register Config MBI5124</translation>
    </message>
    <message>
        <source>Tips</source>
        <translation>Tips</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Error</translation>
    </message>
    <message>
        <source>The value of register cannot be empty!</source>
        <translation>The value of register cannot be empty!</translation>
    </message>
    <message>
        <source>Parameters sent successfully!</source>
        <translation>Parameters sent successfully!</translation>
    </message>
    <message>
        <source>Parameters sending failed!
Error : </source>
        <translation>Parameters sending failed!
Error : </translation>
    </message>
    <message>
        <source>Nothing was sent: this driver chip has no register data to send.</source>
        <translation>Nothing was sent: this driver chip has no register data to send.</translation>
    </message>
    <message>
        <source>Are you sure you want to restore to the default valuse?</source>
        <translation>Are you sure you want to restore to the default values?</translation>
    </message>
    <message>
        <source>Normal Mode</source>
        <translation>Normal Mode</translation>
    </message>
    <message>
        <source>Advanced Mode</source>
        <translation>Advanced Mode</translation>
    </message>
    <message>
        <source>Question</source>
        <translation>Question</translation>
    </message>
</context>
<context>
    <name>WinRegister_MBI5124Class</name>
    <message>
        <source>Ghost Elimination Level :</source>
        <translation>Ghost Elimination Level :</translation>
    </message>
    <message>
        <source>Low Gray Compensation :</source>
        <translation>Low Gray Compensation :</translation>
    </message>
    <message>
        <source>Low Grayscale Improvement</source>
        <translation>Low Grayscale Improvement</translation>
    </message>
    <message>
        <source>Reg 1 ：</source>
        <translation>Reg 1 ：</translation>
    </message>
    <message>
        <source>WinRegister_MBI5124</source>
        <translation>MBI5124 Register Config</translation>
    </message>
    <message>
        <source>R</source>
        <translation>R</translation>
    </message>
    <message>
        <source>G</source>
        <translation>G</translation>
    </message>
    <message>
        <source>B</source>
        <translation>B</translation>
    </message>
    <message>
        <source>Advanced Mode</source>
        <translation>Advanced Mode</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>Default</translation>
    </message>
    <message>
        <source>Send</source>
        <translation>Send</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Apply</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Close</translation>
    </message>
</context>
<context>
    <name>WinRegister_MBI5153</name>
    <message>
        <source>Register Config MBI5153</source>
        <translation>Register Config MBI5153</translation>
    </message>
    <message>
        <source>Tips</source>
        <translation>Tips</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Error</translation>
    </message>
    <message>
        <source>The value of register cannot be empty!</source>
        <translation>The value of register cannot be empty!</translation>
    </message>
    <message>
        <source>Parameters sent successfully!</source>
        <translation>Parameters sent successfully!</translation>
    </message>
    <message>
        <source>Parameters sending failed!
Error : </source>
        <translation>Parameters sending failed!
Error : </translation>
    </message>
    <message>
        <source>Nothing was sent: this driver chip has no register data to send.</source>
        <translation>Nothing was sent: this driver chip has no register data to send.</translation>
    </message>
    <message>
        <source>Are you sure you want to restore to the default valuse?</source>
        <translation>Are you sure you want to restore to the default values?</translation>
    </message>
    <message>
        <source>Normal Mode</source>
        <translation>Normal Mode</translation>
    </message>
    <message>
        <source>Advanced Mode</source>
        <translation>Advanced Mode</translation>
    </message>
    <message>
        <source>Question</source>
        <translation>Question</translation>
    </message>
</context>
<context>
    <name>WinRegister_MBI5153Class</name>
    <message>
        <source>Enabled</source>
        <translation>Enabled</translation>
    </message>
    <message>
        <source>Lower Ghost Elimination Level ：</source>
        <translation>Lower Ghost Elimination Level ：</translation>
    </message>
    <message>
        <source>Lower Ghost Elimination Mode 1 ：</source>
        <translation>Lower Ghost Elimination Mode 1 ：</translation>
    </message>
    <message>
        <source>Lower Ghost Elimination Mode 2 ：</source>
        <translation>Lower Ghost Elimination Mode 2 ：</translation>
    </message>
    <message>
        <source>Eliminate 1st Scan Dim(Primay) ：</source>
        <translation>Eliminate 1st Scan Dim(Primary) ：</translation>
    </message>
    <message>
        <source>Eliminate 1st Scan Dim(Weakness) ：</source>
        <translation>Eliminate 1st Scan Dim(Weakness) ：</translation>
    </message>
    <message>
        <source>Eliminate 1st Scan Dim(Minor) ：</source>
        <translation>Eliminate 1st Scan Dim(Minor) ：</translation>
    </message>
    <message>
        <source>Low Grayscale Compensation 1 ：</source>
        <translation>Low Grayscale Compensation 1 ：</translation>
    </message>
    <message>
        <source>Low Grayscale Compensation 2 ：</source>
        <translation>Low Grayscale Compensation 2 ：</translation>
    </message>
    <message>
        <source>Low Gray Smooth Improvement ：</source>
        <translation>Low Gray Smooth Improvement ：</translation>
    </message>
    <message>
        <source>Low Grayscale Streak Elimination ：</source>
        <translation>Low Grayscale Streak Elimination ：</translation>
    </message>
    <message>
        <source>Slow Opening ：</source>
        <translation>Slow Opening ：</translation>
    </message>
    <message>
        <source>Reg 1 ：</source>
        <translation>Reg 1 ：</translation>
    </message>
    <message>
        <source>Reg 2 ：</source>
        <translation>Reg 2 ：</translation>
    </message>
    <message>
        <source>Reg 3 ：</source>
        <translation>Reg 3 ：</translation>
    </message>
    <message>
        <source>WinRegister_MBI5153</source>
        <translation>MBI5153 Register Config</translation>
    </message>
    <message>
        <source>R</source>
        <translation>R</translation>
    </message>
    <message>
        <source>G</source>
        <translation>G</translation>
    </message>
    <message>
        <source>B</source>
        <translation>B</translation>
    </message>
    <message>
        <source>Current Gain</source>
        <translation>Current Gain</translation>
    </message>
    <message>
        <source>Synchronize</source>
        <translation>Synchronize</translation>
    </message>
    <message>
        <source>R ：</source>
        <translation>R ：</translation>
    </message>
    <message>
        <source>G ：</source>
        <translation>G ：</translation>
    </message>
    <message>
        <source>B ：</source>
        <translation>B ：</translation>
    </message>
    <message>
        <source>%</source>
        <translation>%</translation>
    </message>
    <message>
        <source>Advanced Mode</source>
        <translation>Advanced Mode</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>Default</translation>
    </message>
    <message>
        <source>Send</source>
        <translation>Send</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Apply</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Close</translation>
    </message>
</context>
<context>
    <name>WinRegister_MBI5253</name>
    <message>
        <source>Register Config MBI5253</source>
        <translation>Register Config MBI5253</translation>
    </message>
    <message>
        <source>Tips</source>
        <translation>Tips</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Error</translation>
    </message>
    <message>
        <source>The value of register cannot be empty!</source>
        <translation>The value of register cannot be empty!</translation>
    </message>
    <message>
        <source>Parameters sent successfully!</source>
        <translation>Parameters sent successfully!</translation>
    </message>
    <message>
        <source>Parameters sending failed!
Error : </source>
        <translation>Parameters sending failed!
Error : </translation>
    </message>
    <message>
        <source>Nothing was sent: this driver chip has no register data to send.</source>
        <translation>Nothing was sent: this driver chip has no register data to send.</translation>
    </message>
    <message>
        <source>Are you sure you want to restore to the default valuse?</source>
        <translation>Are you sure you want to restore to the default values?</translation>
    </message>
    <message>
        <source>Normal Mode</source>
        <translation>Normal Mode</translation>
    </message>
    <message>
        <source>Advanced Mode</source>
        <translation>Advanced Mode</translation>
    </message>
    <message>
        <source>Question</source>
        <translation>Question</translation>
    </message>
</context>
<context>
    <name>WinRegister_MBI5253Class</name>
    <message>
        <source>Enabled</source>
        <translation>Enabled</translation>
    </message>
    <message>
        <source>Dark Block Compensation 1 ：</source>
        <translation>Dark Block Compensation 1 ：</translation>
    </message>
    <message>
        <source>Dark Block Compensation 2 ：</source>
        <translation>Dark Block Compensation 2 ：</translation>
    </message>
    <message>
        <source>Dark Block Compensation 3 ：</source>
        <translation>Dark Block Compensation 3 ：</translation>
    </message>
    <message>
        <source>First Scan Dim Elimination ：</source>
        <translation>First Scan Dim Elimination ：</translation>
    </message>
    <message>
        <source>Low Gray Streak Elimination ：</source>
        <translation>Low Gray Streak Elimination ：</translation>
    </message>
    <message>
        <source>Lower Ghost Elimination Level ：</source>
        <translation>Lower Ghost Elimination Level ：</translation>
    </message>
    <message>
        <source>Low Gray Color Cast Compensation ：</source>
        <translation>Low Gray Color Cast Compensation ：</translation>
    </message>
    <message>
        <source>Low Gray Offset Compensation 1 ：</source>
        <translation>Low Gray Offset Compensation 1 ：</translation>
    </message>
    <message>
        <source>Low Gray Offset Compensation 2 ：</source>
        <translation>Low Gray Offset Compensation 2 ：</translation>
    </message>
    <message>
        <source>Low Gray Offset Compensation 3 ：</source>
        <translation>Low Gray Offset Compensation 3 ：</translation>
    </message>
    <message>
        <source>Gradient Compensation 0 ：</source>
        <translation>Gradient Compensation 0 ：</translation>
    </message>
    <message>
        <source>Gradient Compensation 1 ：</source>
        <translation>Gradient Compensation 1 ：</translation>
    </message>
    <message>
        <source>Reg 1 ：</source>
        <translation>Reg 1 ：</translation>
    </message>
    <message>
        <source>Reg 2 ：</source>
        <translation>Reg 2 ：</translation>
    </message>
    <message>
        <source>Reg 3 ：</source>
        <translation>Reg 3 ：</translation>
    </message>
    <message>
        <source>Reg 4 ：</source>
        <translation>Reg 4 ：</translation>
    </message>
    <message>
        <source>Reg 5 ：</source>
        <translation>Reg 5 ：</translation>
    </message>
    <message>
        <source>Reg 6 ：</source>
        <translation>Reg 6 ：</translation>
    </message>
    <message>
        <source>WinRegister_MBI5253</source>
        <translation>MBI5253 Register Config</translation>
    </message>
    <message>
        <source>R</source>
        <translation>R</translation>
    </message>
    <message>
        <source>G</source>
        <translation>G</translation>
    </message>
    <message>
        <source>B</source>
        <translation>B</translation>
    </message>
    <message>
        <source>Current Gain</source>
        <translation>Current Gain</translation>
    </message>
    <message>
        <source>Synchronize</source>
        <translation>Synchronize</translation>
    </message>
    <message>
        <source>R ：</source>
        <translation>R ：</translation>
    </message>
    <message>
        <source>G ：</source>
        <translation>G ：</translation>
    </message>
    <message>
        <source>B ：</source>
        <translation>B ：</translation>
    </message>
    <message>
        <source>%</source>
        <translation>%</translation>
    </message>
    <message>
        <source>Advanced Mode</source>
        <translation>Advanced Mode</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>Default</translation>
    </message>
    <message>
        <source>Send</source>
        <translation>Send</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Apply</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Close</translation>
    </message>
</context>
<context>
    <name>WinRegister_MY9866</name>
    <message>
        <source>Register Config MY9866</source>
        <translation>Register Config MY9866</translation>
    </message>
    <message>
        <source>Tips</source>
        <translation>Tips</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Error</translation>
    </message>
    <message>
        <source>The value of register cannot be empty!</source>
        <translation>The value of register cannot be empty!</translation>
    </message>
    <message>
        <source>Parameters sent successfully!</source>
        <translation>Parameters sent successfully!</translation>
    </message>
    <message>
        <source>Parameters sending failed!
Error : </source>
        <translation>Parameters sending failed!
Error : </translation>
    </message>
    <message>
        <source>Nothing was sent: this driver chip has no register data to send.</source>
        <translation>Nothing was sent: this driver chip has no register data to send.</translation>
    </message>
    <message>
        <source>Are you sure you want to restore to the default valuse?</source>
        <translation>Are you sure you want to restore to the default values?</translation>
    </message>
    <message>
        <source>Normal Mode</source>
        <translation>Normal Mode</translation>
    </message>
    <message>
        <source>Advanced Mode</source>
        <translation>Advanced Mode</translation>
    </message>
    <message>
        <source>Question</source>
        <translation>Question</translation>
    </message>
</context>
<context>
    <name>WinRegister_MY9866Class</name>
    <message>
        <source>Current Reaction Speed ：</source>
        <translation>Current Reaction Speed ：</translation>
    </message>
    <message>
        <source>Reg 1 ：</source>
        <translation>Reg 1 ：</translation>
    </message>
    <message>
        <source>WinRegister_MY9866</source>
        <translation>MY9866 Register Config</translation>
    </message>
    <message>
        <source>R</source>
        <translation>R</translation>
    </message>
    <message>
        <source>G</source>
        <translation>G</translation>
    </message>
    <message>
        <source>B</source>
        <translation>B</translation>
    </message>
    <message>
        <source>Current Gain</source>
        <translation>Current Gain</translation>
    </message>
    <message>
        <source>Synchronize</source>
        <translation>Synchronize</translation>
    </message>
    <message>
        <source>R ：</source>
        <translation>R ：</translation>
    </message>
    <message>
        <source>G ：</source>
        <translation>G ：</translation>
    </message>
    <message>
        <source>B ：</source>
        <translation>B ：</translation>
    </message>
    <message>
        <source>%</source>
        <translation>%</translation>
    </message>
    <message>
        <source>Advanced Mode</source>
        <translation>Advanced Mode</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>Default</translation>
    </message>
    <message>
        <source>Send</source>
        <translation>Send</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Apply</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Close</translation>
    </message>
</context>
<context>
    <name>WinRegister_RT5967</name>
    <message>
        <source>Register Config RT5967</source>
        <translation>Register Config RT5967</translation>
    </message>
    <message>
        <source>Tips</source>
        <translation>Tips</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Error</translation>
    </message>
    <message>
        <source>The value of register cannot be empty!</source>
        <translation>The value of register cannot be empty!</translation>
    </message>
    <message>
        <source>Parameters sent successfully!</source>
        <translation>Parameters sent successfully!</translation>
    </message>
    <message>
        <source>Parameters sending failed!
Error : </source>
        <translation>Parameters sending failed!
Error : </translation>
    </message>
    <message>
        <source>Nothing was sent: this driver chip has no register data to send.</source>
        <translation>Nothing was sent: this driver chip has no register data to send.</translation>
    </message>
    <message>
        <source>Are you sure you want to restore to the default valuse?</source>
        <translation>Are you sure you want to restore to the default values?</translation>
    </message>
    <message>
        <source>Normal Mode</source>
        <translation>Normal Mode</translation>
    </message>
    <message>
        <source>Advanced Mode</source>
        <translation>Advanced Mode</translation>
    </message>
    <message>
        <source>Question</source>
        <translation>Question</translation>
    </message>
</context>
<context>
    <name>WinRegister_RT5967Class</name>
    <message>
        <source>Enabled</source>
        <translation>Enabled</translation>
    </message>
    <message>
        <source>Ghost Elimination Level ：</source>
        <translation>Ghost Elimination Level ：</translation>
    </message>
    <message>
        <source>Ghost Elimination Enhance ：</source>
        <translation>Ghost Elimination Enhance ：</translation>
    </message>
    <message>
        <source>Per Decoupling Level ：</source>
        <translation>Per Decoupling Level ：</translation>
    </message>
    <message>
        <source>Dark Block Coupling Optimization ：</source>
        <translation>Dark Block Coupling Optimization ：</translation>
    </message>
    <message>
        <source>Bright Block Coupling Optimization ：</source>
        <translation>Bright Block Coupling Optimization ：</translation>
    </message>
    <message>
        <source>Decoupling Intensity ：</source>
        <translation>Decoupling Intensity ：</translation>
    </message>
    <message>
        <source>Compensation Mode ：</source>
        <translation>Compensation Mode ：</translation>
    </message>
    <message>
        <source>Compensation Level ：</source>
        <translation>Compensation Level ：</translation>
    </message>
    <message>
        <source>Offset Level ：</source>
        <translation>Offset Level ：</translation>
    </message>
    <message>
        <source>Dynamic Energy Saving ：</source>
        <translation>Dynamic Energy Saving ：</translation>
    </message>
    <message>
        <source>Energy Saving Intensity ：</source>
        <translation>Energy Saving Intensity ：</translation>
    </message>
    <message>
        <source>Blank Screen Energy Saving ：</source>
        <translation>Blank Screen Energy Saving ：</translation>
    </message>
    <message>
        <source>Ultimate Energy Saving ：</source>
        <translation>Ultimate Energy Saving ：</translation>
    </message>
    <message>
        <source>Gradient Optimization ：</source>
        <translation>Gradient Optimization ：</translation>
    </message>
    <message>
        <source>Low Grayscale High Refresh Level ：</source>
        <translation>Low Grayscale High Refresh Level ：</translation>
    </message>
    <message>
        <source>Reg 1 ：</source>
        <translation>Reg 1 ：</translation>
    </message>
    <message>
        <source>Reg 2 ：</source>
        <translation>Reg 2 ：</translation>
    </message>
    <message>
        <source>Reg 3 ：</source>
        <translation>Reg 3 ：</translation>
    </message>
    <message>
        <source>Reg 4 ：</source>
        <translation>Reg 4 ：</translation>
    </message>
    <message>
        <source>Reg 5 ：</source>
        <translation>Reg 5 ：</translation>
    </message>
    <message>
        <source>WinRegister_RT5967</source>
        <translation>RT5967 Register Config</translation>
    </message>
    <message>
        <source>R</source>
        <translation>R</translation>
    </message>
    <message>
        <source>G</source>
        <translation>G</translation>
    </message>
    <message>
        <source>B</source>
        <translation>B</translation>
    </message>
    <message>
        <source>Current Gain</source>
        <translation>Current Gain</translation>
    </message>
    <message>
        <source>Synchronize</source>
        <translation>Synchronize</translation>
    </message>
    <message>
        <source>R ：</source>
        <translation>R ：</translation>
    </message>
    <message>
        <source>G ：</source>
        <translation>G ：</translation>
    </message>
    <message>
        <source>B ：</source>
        <translation>B ：</translation>
    </message>
    <message>
        <source>%</source>
        <translation>%</translation>
    </message>
    <message>
        <source>Advanced Mode</source>
        <translation>Advanced Mode</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>Default</translation>
    </message>
    <message>
        <source>Send</source>
        <translation>Send</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Apply</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Close</translation>
    </message>
</context>
<context>
    <name>WinRegister_SM16169SH</name>
    <message>
        <source>Register Config SM16169SH</source>
        <translation>Register Config SM16169SH</translation>
    </message>
    <message>
        <source>Tips</source>
        <translation>Tips</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Error</translation>
    </message>
    <message>
        <source>The value of register cannot be empty!</source>
        <translation>The value of register cannot be empty!</translation>
    </message>
    <message>
        <source>Parameters sent successfully!</source>
        <translation>Parameters sent successfully!</translation>
    </message>
    <message>
        <source>Parameters sending failed!
Error : </source>
        <translation>Parameters sending failed!
Error : </translation>
    </message>
    <message>
        <source>Nothing was sent: this driver chip has no register data to send.</source>
        <translation>Nothing was sent: this driver chip has no register data to send.</translation>
    </message>
    <message>
        <source>Are you sure you want to restore to the default valuse?</source>
        <translation>Are you sure you want to restore to the default values?</translation>
    </message>
    <message>
        <source>Normal Mode</source>
        <translation>Normal Mode</translation>
    </message>
    <message>
        <source>Advanced Mode</source>
        <translation>Advanced Mode</translation>
    </message>
    <message>
        <source>Question</source>
        <translation>Question</translation>
    </message>
</context>
<context>
    <name>WinRegister_SM16169SHClass</name>
    <message>
        <source>Ghost Elimination Level ：</source>
        <translation>Ghost Elimination Level ：</translation>
    </message>
    <message>
        <source>Text Ghosting Elimination ：</source>
        <translation>Text Ghosting Elimination ：</translation>
    </message>
    <message>
        <source>Low Grayscale Smoothing ：</source>
        <translation>Low Grayscale Smoothing ：</translation>
    </message>
    <message>
        <source>Low Gray Compensation ：</source>
        <translation>Low Gray Compensation ：</translation>
    </message>
    <message>
        <source>Low Gray Streak Improve ：</source>
        <translation>Low Gray Streak Improve ：</translation>
    </message>
    <message>
        <source>Cross Board Optimization ：</source>
        <translation>Cross Board Optimization ：</translation>
    </message>
    <message>
        <source>Current Detection Level ：</source>
        <translation>Current Detection Level ：</translation>
    </message>
    <message>
        <source>Brightness Adjustment ：</source>
        <translation>Brightness Adjustment ：</translation>
    </message>
    <message>
        <source>Dynamic Energy-Saving</source>
        <translation>Dynamic Energy-Saving</translation>
    </message>
    <message>
        <source>Standby Mode</source>
        <translation>Standby Mode</translation>
    </message>
    <message>
        <source>Reg 1 ：</source>
        <translation>Reg 1 ：</translation>
    </message>
    <message>
        <source>Reg 2 ：</source>
        <translation>Reg 2 ：</translation>
    </message>
    <message>
        <source>Reg 3 ：</source>
        <translation>Reg 3 ：</translation>
    </message>
    <message>
        <source>Reg 4 ：</source>
        <translation>Reg 4 ：</translation>
    </message>
    <message>
        <source>Reg 5 ：</source>
        <translation>Reg 5 ：</translation>
    </message>
    <message>
        <source>Reg 6 ：</source>
        <translation>Reg 6 ：</translation>
    </message>
    <message>
        <source>Reg 7 ：</source>
        <translation>Reg 7 ：</translation>
    </message>
    <message>
        <source>Reg 8 ：</source>
        <translation>Reg 8 ：</translation>
    </message>
    <message>
        <source>Reg 9 ：</source>
        <translation>Reg 9 ：</translation>
    </message>
    <message>
        <source>Reg 10 ：</source>
        <translation>Reg 10 ：</translation>
    </message>
    <message>
        <source>Reg 11 ：</source>
        <translation>Reg 11 ：</translation>
    </message>
    <message>
        <source>Reg 12 ：</source>
        <translation>Reg 12 ：</translation>
    </message>
    <message>
        <source>Reg 13 ：</source>
        <translation>Reg 13 ：</translation>
    </message>
    <message>
        <source>Reg 14 ：</source>
        <translation>Reg 14 ：</translation>
    </message>
    <message>
        <source>Reg 15 ：</source>
        <translation>Reg 15 ：</translation>
    </message>
    <message>
        <source>Reg 16 ：</source>
        <translation>Reg 16 ：</translation>
    </message>
    <message>
        <source>Reg 17 ：</source>
        <translation>Reg 17 ：</translation>
    </message>
    <message>
        <source>Reg 18 ：</source>
        <translation>Reg 18 ：</translation>
    </message>
    <message>
        <source>Reg 19 ：</source>
        <translation>Reg 19 ：</translation>
    </message>
    <message>
        <source>Reg 20 ：</source>
        <translation>Reg 20 ：</translation>
    </message>
    <message>
        <source>Reg 21 ：</source>
        <translation>Reg 21 ：</translation>
    </message>
    <message>
        <source>Reg 22 ：</source>
        <translation>Reg 22 ：</translation>
    </message>
    <message>
        <source>Reg 23 ：</source>
        <translation>Reg 23 ：</translation>
    </message>
    <message>
        <source>Reg 24 ：</source>
        <translation>Reg 24 ：</translation>
    </message>
    <message>
        <source>Reg 25 ：</source>
        <translation>Reg 25 ：</translation>
    </message>
    <message>
        <source>Reg 26 ：</source>
        <translation>Reg 26 ：</translation>
    </message>
    <message>
        <source>Reg 27 ：</source>
        <translation>Reg 27 ：</translation>
    </message>
    <message>
        <source>Reg 28 ：</source>
        <translation>Reg 28 ：</translation>
    </message>
    <message>
        <source>Reg 29 ：</source>
        <translation>Reg 29 ：</translation>
    </message>
    <message>
        <source>Reg 30 ：</source>
        <translation>Reg 30 ：</translation>
    </message>
    <message>
        <source>Reg 31 ：</source>
        <translation>Reg 31 ：</translation>
    </message>
    <message>
        <source>Reg 32 ：</source>
        <translation>Reg 32 ：</translation>
    </message>
    <message>
        <source>WinRegister_SM16169SH</source>
        <translation>SM16169SH Register Config</translation>
    </message>
    <message>
        <source>R</source>
        <translation>R</translation>
    </message>
    <message>
        <source>G</source>
        <translation>G</translation>
    </message>
    <message>
        <source>B</source>
        <translation>B</translation>
    </message>
    <message>
        <source>Current Gain</source>
        <translation>Current Gain</translation>
    </message>
    <message>
        <source>Synchronize</source>
        <translation>Synchronize</translation>
    </message>
    <message>
        <source>R ：</source>
        <translation>R ：</translation>
    </message>
    <message>
        <source>G ：</source>
        <translation>G ：</translation>
    </message>
    <message>
        <source>B ：</source>
        <translation>B ：</translation>
    </message>
    <message>
        <source>%</source>
        <translation>%</translation>
    </message>
    <message>
        <source>Advanced Mode</source>
        <translation>Advanced Mode</translation>
    </message>
    <message>
        <source>Default 1</source>
        <translation>Default 1</translation>
    </message>
    <message>
        <source>Default 2</source>
        <translation>Default 2</translation>
    </message>
    <message>
        <source>Send</source>
        <translation>Send</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Apply</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Close</translation>
    </message>
</context>
<context>
    <name>WinRegister_SM16207</name>
    <message>
        <source>Register Config SM16207S_208S</source>
        <translation>Register Config SM16207S_208S</translation>
    </message>
    <message>
        <source>Tips</source>
        <translation>Tips</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Error</translation>
    </message>
    <message>
        <source>The value of register cannot be empty!</source>
        <translation>The value of register cannot be empty!</translation>
    </message>
    <message>
        <source>Parameters sent successfully!</source>
        <translation>Parameters sent successfully!</translation>
    </message>
    <message>
        <source>Parameters sending failed!
Error : </source>
        <translation>Parameters sending failed!
Error : </translation>
    </message>
    <message>
        <source>Nothing was sent: this driver chip has no register data to send.</source>
        <translation>Nothing was sent: this driver chip has no register data to send.</translation>
    </message>
    <message>
        <source>Are you sure you want to restore to the default valuse?</source>
        <translation>Are you sure you want to restore to the default values?</translation>
    </message>
    <message>
        <source>Normal Mode</source>
        <translation>Normal Mode</translation>
    </message>
    <message>
        <source>Advanced Mode</source>
        <translation>Advanced Mode</translation>
    </message>
    <message>
        <source>Question</source>
        <translation>Question</translation>
    </message>
</context>
<context>
    <name>WinRegister_SM16207Class</name>
    <message>
        <source>Ghost Elimination 1 Level ：</source>
        <translation>Ghost Elimination 1 Level ：</translation>
    </message>
    <message>
        <source>Ghost Elimination 2 Level ：</source>
        <translation>Ghost Elimination 2 Level ：</translation>
    </message>
    <message>
        <source>Low Gray Color Cast Compensation ：</source>
        <translation>Low Gray Color Cast Compensation ：</translation>
    </message>
    <message>
        <source>First Scan Dim Compensation ：</source>
        <translation>First Scan Dim Compensation ：</translation>
    </message>
    <message>
        <source>Reg 1 ：</source>
        <translation>Reg 1 ：</translation>
    </message>
    <message>
        <source>WinRegister_SM16207</source>
        <translation>SM16207 Register Config</translation>
    </message>
    <message>
        <source>R</source>
        <translation>R</translation>
    </message>
    <message>
        <source>G</source>
        <translation>G</translation>
    </message>
    <message>
        <source>B</source>
        <translation>B</translation>
    </message>
    <message>
        <source>Advanced Mode</source>
        <translation>Advanced Mode</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>Default</translation>
    </message>
    <message>
        <source>Send</source>
        <translation>Send</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Apply</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Close</translation>
    </message>
</context>
<context>
    <name>WinRegister_SM16227</name>
    <message>
        <source>Register Config SM16227</source>
        <translation>Register Config SM16227</translation>
    </message>
    <message>
        <source>Tips</source>
        <translation>Tips</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Error</translation>
    </message>
    <message>
        <source>The value of register cannot be empty!</source>
        <translation>The value of register cannot be empty!</translation>
    </message>
    <message>
        <source>Parameters sent successfully!</source>
        <translation>Parameters sent successfully!</translation>
    </message>
    <message>
        <source>Parameters sending failed!
Error : </source>
        <translation>Parameters sending failed!
Error : </translation>
    </message>
    <message>
        <source>Nothing was sent: this driver chip has no register data to send.</source>
        <translation>Nothing was sent: this driver chip has no register data to send.</translation>
    </message>
    <message>
        <source>Are you sure you want to restore to the default valuse?</source>
        <translation>Are you sure you want to restore to the default values?</translation>
    </message>
    <message>
        <source>Normal Mode</source>
        <translation>Normal Mode</translation>
    </message>
    <message>
        <source>Advanced Mode</source>
        <translation>Advanced Mode</translation>
    </message>
    <message>
        <source>Question</source>
        <translation>Question</translation>
    </message>
</context>
<context>
    <name>WinRegister_SM16227Class</name>
    <message>
        <source>Lower Ghost Elimination 1 ：</source>
        <translation>Lower Ghost Elimination 1 ：</translation>
    </message>
    <message>
        <source>Lower Ghost Elimination 2 ：</source>
        <translation>Lower Ghost Elimination 2 ：</translation>
    </message>
    <message>
        <source>Color Cast Compensation ：</source>
        <translation>Color Cast Compensation ：</translation>
    </message>
    <message>
        <source>First Scan Dim Compensation ：</source>
        <translation>First Scan Dim Compensation ：</translation>
    </message>
    <message>
        <source>Reg 1 ：</source>
        <translation>Reg 1 ：</translation>
    </message>
    <message>
        <source>WinRegister_SM16227</source>
        <translation>SM16227 Register Config</translation>
    </message>
    <message>
        <source>R</source>
        <translation>R</translation>
    </message>
    <message>
        <source>G</source>
        <translation>G</translation>
    </message>
    <message>
        <source>B</source>
        <translation>B</translation>
    </message>
    <message>
        <source>Current Gain</source>
        <translation>Current Gain</translation>
    </message>
    <message>
        <source>Synchronize</source>
        <translation>Synchronize</translation>
    </message>
    <message>
        <source>R ：</source>
        <translation>R ：</translation>
    </message>
    <message>
        <source>G ：</source>
        <translation>G ：</translation>
    </message>
    <message>
        <source>B ：</source>
        <translation>B ：</translation>
    </message>
    <message>
        <source>%</source>
        <translation>%</translation>
    </message>
    <message>
        <source>Advanced Mode</source>
        <translation>Advanced Mode</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>Default</translation>
    </message>
    <message>
        <source>Send</source>
        <translation>Send</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Apply</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Close</translation>
    </message>
</context>
<context>
    <name>WinRegister_SM16237</name>
    <message>
        <source>Register Config SM16237</source>
        <translation>Register Config SM16237</translation>
    </message>
    <message>
        <source>Tips</source>
        <translation>Tips</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Error</translation>
    </message>
    <message>
        <source>The value of register cannot be empty!</source>
        <translation>The value of register cannot be empty!</translation>
    </message>
    <message>
        <source>Parameters sent successfully!</source>
        <translation>Parameters sent successfully!</translation>
    </message>
    <message>
        <source>Parameters sending failed!
Error : </source>
        <translation>Parameters sending failed!
Error : </translation>
    </message>
    <message>
        <source>Nothing was sent: this driver chip has no register data to send.</source>
        <translation>Nothing was sent: this driver chip has no register data to send.</translation>
    </message>
    <message>
        <source>Are you sure you want to restore to the default valuse?</source>
        <translation>Are you sure you want to restore to the default values?</translation>
    </message>
    <message>
        <source>Normal Mode</source>
        <translation>Normal Mode</translation>
    </message>
    <message>
        <source>Advanced Mode</source>
        <translation>Advanced Mode</translation>
    </message>
    <message>
        <source>Question</source>
        <translation>Question</translation>
    </message>
</context>
<context>
    <name>WinRegister_SM16237Class</name>
    <message>
        <source>Lower Ghost Elimination 1 Level ：</source>
        <translation>Lower Ghost Elimination 1 Level ：</translation>
    </message>
    <message>
        <source>Lower Ghost Elimination 2 Level ：</source>
        <translation>Lower Ghost Elimination 2 Level ：</translation>
    </message>
    <message>
        <source>Low Gray Color Cast Compensation ：</source>
        <translation>Low Gray Color Cast Compensation ：</translation>
    </message>
    <message>
        <source>First Scan Of Dim Compensation ：</source>
        <translation>First Scan Of Dim Compensation ：</translation>
    </message>
    <message>
        <source>Reg 1 ：</source>
        <translation>Reg 1 ：</translation>
    </message>
    <message>
        <source>Reg 2 ：</source>
        <translation>Reg 2 ：</translation>
    </message>
    <message>
        <source>WinRegister_SM16237</source>
        <translation>SM16237 Register Config</translation>
    </message>
    <message>
        <source>R</source>
        <translation>R</translation>
    </message>
    <message>
        <source>G</source>
        <translation>G</translation>
    </message>
    <message>
        <source>B</source>
        <translation>B</translation>
    </message>
    <message>
        <source>Current Gain</source>
        <translation>Current Gain</translation>
    </message>
    <message>
        <source>Synchronize</source>
        <translation>Synchronize</translation>
    </message>
    <message>
        <source>R ：</source>
        <translation>R ：</translation>
    </message>
    <message>
        <source>G ：</source>
        <translation>G ：</translation>
    </message>
    <message>
        <source>B ：</source>
        <translation>B ：</translation>
    </message>
    <message>
        <source>%</source>
        <translation>%</translation>
    </message>
    <message>
        <source>Advanced Mode</source>
        <translation>Advanced Mode</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>Default</translation>
    </message>
    <message>
        <source>Send</source>
        <translation>Send</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Apply</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Close</translation>
    </message>
</context>
<context>
    <name>WinRegister_SM16380</name>
    <message>
        <source>Register Config SM16380</source>
        <translation>Register Config SM16380</translation>
    </message>
    <message>
        <source>Tips</source>
        <translation>Tips</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Error</translation>
    </message>
    <message>
        <source>The value of register cannot be empty!</source>
        <translation>The value of register cannot be empty!</translation>
    </message>
    <message>
        <source>Parameters sent successfully!</source>
        <translation>Parameters sent successfully!</translation>
    </message>
    <message>
        <source>Parameters sending failed!
Error : </source>
        <translation>Parameters sending failed!
Error : </translation>
    </message>
    <message>
        <source>Nothing was sent: this driver chip has no register data to send.</source>
        <translation>Nothing was sent: this driver chip has no register data to send.</translation>
    </message>
    <message>
        <source>Are you sure you want to restore to the default valuse?</source>
        <translation>Are you sure you want to restore to the default values?</translation>
    </message>
    <message>
        <source>Normal Mode</source>
        <translation>Normal Mode</translation>
    </message>
    <message>
        <source>Advanced Mode</source>
        <translation>Advanced Mode</translation>
    </message>
    <message>
        <source>Question</source>
        <translation>Question</translation>
    </message>
</context>
<context>
    <name>WinRegister_SM16380Class</name>
    <message>
        <source>Open</source>
        <translation>Open</translation>
    </message>
    <message>
        <source>Ghost Elimination Level ：</source>
        <translation>Ghost Elimination Level ：</translation>
    </message>
    <message>
        <source>Ghost Elimination Time ：</source>
        <translation>Ghost Elimination Time ：</translation>
    </message>
    <message>
        <source>Ghost Elimination Enhance ：</source>
        <translation>Ghost Elimination Enhance ：</translation>
    </message>
    <message>
        <source>First Scan Dark Offset ：</source>
        <translation>First Scan Dark Offset ：</translation>
    </message>
    <message>
        <source>Low Grayscale Offset ：</source>
        <translation>Low Grayscale Offset ：</translation>
    </message>
    <message>
        <source>Grayscale Smooth Level ：</source>
        <translation>Grayscale Smooth Level ：</translation>
    </message>
    <message>
        <source>Coupling Optimization ：</source>
        <translation>Coupling Optimization ：</translation>
    </message>
    <message>
        <source>Energy Saving Enable ：</source>
        <translation>Energy Saving Enable ：</translation>
    </message>
    <message>
        <source>Energy Saving Mode ：</source>
        <translation>Energy Saving Mode ：</translation>
    </message>
    <message>
        <source>Reg 1 ：</source>
        <translation>Reg 1 ：</translation>
    </message>
    <message>
        <source>Reg 2 ：</source>
        <translation>Reg 2 ：</translation>
    </message>
    <message>
        <source>Reg 3 ：</source>
        <translation>Reg 3 ：</translation>
    </message>
    <message>
        <source>Reg 4 ：</source>
        <translation>Reg 4 ：</translation>
    </message>
    <message>
        <source>Reg 5 ：</source>
        <translation>Reg 5 ：</translation>
    </message>
    <message>
        <source>Reg 6 ：</source>
        <translation>Reg 6 ：</translation>
    </message>
    <message>
        <source>Reg 7 ：</source>
        <translation>Reg 7 ：</translation>
    </message>
    <message>
        <source>WinRegister_SM16380</source>
        <translation>SM16380 Register Config</translation>
    </message>
    <message>
        <source>R</source>
        <translation>R</translation>
    </message>
    <message>
        <source>G</source>
        <translation>G</translation>
    </message>
    <message>
        <source>B</source>
        <translation>B</translation>
    </message>
    <message>
        <source>Current Gain</source>
        <translation>Current Gain</translation>
    </message>
    <message>
        <source>Synchronize</source>
        <translation>Synchronize</translation>
    </message>
    <message>
        <source>R ：</source>
        <translation>R ：</translation>
    </message>
    <message>
        <source>G ：</source>
        <translation>G ：</translation>
    </message>
    <message>
        <source>B ：</source>
        <translation>B ：</translation>
    </message>
    <message>
        <source>%</source>
        <translation>%</translation>
    </message>
    <message>
        <source>Advanced Mode</source>
        <translation>Advanced Mode</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>Default</translation>
    </message>
    <message>
        <source>Send</source>
        <translation>Send</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Apply</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Close</translation>
    </message>
</context>
<context>
    <name>WinRegister_SM16380SH</name>
    <message>
        <source>Register Config SM16380SH</source>
        <translation>Register Config SM16380SH</translation>
    </message>
    <message>
        <source>Tips</source>
        <translation>Tips</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Error</translation>
    </message>
    <message>
        <source>The value of register cannot be empty!</source>
        <translation>The value of register cannot be empty!</translation>
    </message>
    <message>
        <source>Parameters sent successfully!</source>
        <translation>Parameters sent successfully!</translation>
    </message>
    <message>
        <source>Parameters sending failed!
Error : </source>
        <translation>Parameters sending failed!
Error : </translation>
    </message>
    <message>
        <source>Nothing was sent: this driver chip has no register data to send.</source>
        <translation>Nothing was sent: this driver chip has no register data to send.</translation>
    </message>
    <message>
        <source>Are you sure you want to restore to the default valuse?</source>
        <translation>Are you sure you want to restore to the default values?</translation>
    </message>
    <message>
        <source>Normal Mode</source>
        <translation>Normal Mode</translation>
    </message>
    <message>
        <source>Advanced Mode</source>
        <translation>Advanced Mode</translation>
    </message>
    <message>
        <source>Question</source>
        <translation>Question</translation>
    </message>
</context>
<context>
    <name>WinRegister_SM16380SHClass</name>
    <message>
        <source>Ghost Elimination Level ：</source>
        <translation>Ghost Elimination Level ：</translation>
    </message>
    <message>
        <source>Text Ghosting Elimination ：</source>
        <translation>Text Ghosting Elimination ：</translation>
    </message>
    <message>
        <source>First Scan Dark Offset ：</source>
        <translation>First Scan Dark Offset ：</translation>
    </message>
    <message>
        <source>Low Grayscale Smoothing ：</source>
        <translation>Low Grayscale Smoothing ：</translation>
    </message>
    <message>
        <source>Low Gray Compensation 1 ：</source>
        <translation>Low Gray Compensation 1 ：</translation>
    </message>
    <message>
        <source>Low Gray Compensation 2 ：</source>
        <translation>Low Gray Compensation 2 ：</translation>
    </message>
    <message>
        <source>Low Gray Streak Improve ：</source>
        <translation>Low Gray Streak Improve ：</translation>
    </message>
    <message>
        <source>Coupling Optimization ：</source>
        <translation>Coupling Optimization ：</translation>
    </message>
    <message>
        <source>Cross Board Optimization ：</source>
        <translation>Cross Board Optimization ：</translation>
    </message>
    <message>
        <source>Current Detection Level ：</source>
        <translation>Current Detection Level ：</translation>
    </message>
    <message>
        <source>Brightness Adjustment ：</source>
        <translation>Brightness Adjustment ：</translation>
    </message>
    <message>
        <source>Dynamic Energy-Saving</source>
        <translation>Dynamic Energy-Saving</translation>
    </message>
    <message>
        <source>Standby Mode</source>
        <translation>Standby Mode</translation>
    </message>
    <message>
        <source>Reg 1 ：</source>
        <translation>Reg 1 ：</translation>
    </message>
    <message>
        <source>Reg 2 ：</source>
        <translation>Reg 2 ：</translation>
    </message>
    <message>
        <source>Reg 3 ：</source>
        <translation>Reg 3 ：</translation>
    </message>
    <message>
        <source>Reg 4 ：</source>
        <translation>Reg 4 ：</translation>
    </message>
    <message>
        <source>Reg 5 ：</source>
        <translation>Reg 5 ：</translation>
    </message>
    <message>
        <source>Reg 6 ：</source>
        <translation>Reg 6 ：</translation>
    </message>
    <message>
        <source>Reg 7 ：</source>
        <translation>Reg 7 ：</translation>
    </message>
    <message>
        <source>Reg 8 ：</source>
        <translation>Reg 8 ：</translation>
    </message>
    <message>
        <source>Reg 9 ：</source>
        <translation>Reg 9 ：</translation>
    </message>
    <message>
        <source>Reg 10 ：</source>
        <translation>Reg 10 ：</translation>
    </message>
    <message>
        <source>Reg 11 ：</source>
        <translation>Reg 11 ：</translation>
    </message>
    <message>
        <source>Reg 12 ：</source>
        <translation>Reg 12 ：</translation>
    </message>
    <message>
        <source>Reg 13 ：</source>
        <translation>Reg 13 ：</translation>
    </message>
    <message>
        <source>Reg 14 ：</source>
        <translation>Reg 14 ：</translation>
    </message>
    <message>
        <source>Reg 15 ：</source>
        <translation>Reg 15 ：</translation>
    </message>
    <message>
        <source>Reg 16 ：</source>
        <translation>Reg 16 ：</translation>
    </message>
    <message>
        <source>Reg 17 ：</source>
        <translation>Reg 17 ：</translation>
    </message>
    <message>
        <source>Reg 18 ：</source>
        <translation>Reg 18 ：</translation>
    </message>
    <message>
        <source>Reg 19 ：</source>
        <translation>Reg 19 ：</translation>
    </message>
    <message>
        <source>Reg 20 ：</source>
        <translation>Reg 20 ：</translation>
    </message>
    <message>
        <source>Reg 21 ：</source>
        <translation>Reg 21 ：</translation>
    </message>
    <message>
        <source>Reg 22 ：</source>
        <translation>Reg 22 ：</translation>
    </message>
    <message>
        <source>Reg 23 ：</source>
        <translation>Reg 23 ：</translation>
    </message>
    <message>
        <source>Reg 24 ：</source>
        <translation>Reg 24 ：</translation>
    </message>
    <message>
        <source>Reg 25 ：</source>
        <translation>Reg 25 ：</translation>
    </message>
    <message>
        <source>Reg 26 ：</source>
        <translation>Reg 26 ：</translation>
    </message>
    <message>
        <source>Reg 27 ：</source>
        <translation>Reg 27 ：</translation>
    </message>
    <message>
        <source>Reg 28 ：</source>
        <translation>Reg 28 ：</translation>
    </message>
    <message>
        <source>Reg 29 ：</source>
        <translation>Reg 29 ：</translation>
    </message>
    <message>
        <source>Reg 30 ：</source>
        <translation>Reg 30 ：</translation>
    </message>
    <message>
        <source>Reg 31 ：</source>
        <translation>Reg 31 ：</translation>
    </message>
    <message>
        <source>Reg 32 ：</source>
        <translation>Reg 32 ：</translation>
    </message>
    <message>
        <source>WinRegister_SM16380SH</source>
        <translation>SM16380SH Register Config</translation>
    </message>
    <message>
        <source>R</source>
        <translation>R</translation>
    </message>
    <message>
        <source>G</source>
        <translation>G</translation>
    </message>
    <message>
        <source>B</source>
        <translation>B</translation>
    </message>
    <message>
        <source>Current Gain</source>
        <translation>Current Gain</translation>
    </message>
    <message>
        <source>Synchronize</source>
        <translation>Synchronize</translation>
    </message>
    <message>
        <source>R ：</source>
        <translation>R ：</translation>
    </message>
    <message>
        <source>G ：</source>
        <translation>G ：</translation>
    </message>
    <message>
        <source>B ：</source>
        <translation>B ：</translation>
    </message>
    <message>
        <source>%</source>
        <translation>%</translation>
    </message>
    <message>
        <source>Advanced Mode</source>
        <translation>Advanced Mode</translation>
    </message>
    <message>
        <source>Default 1</source>
        <translation>Default 1</translation>
    </message>
    <message>
        <source>Default 2</source>
        <translation>Default 2</translation>
    </message>
    <message>
        <source>Send</source>
        <translation>Send</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Apply</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Close</translation>
    </message>
</context>
<context>
    <name>WinRegister_SM16389</name>
    <message>
        <source>Register Config SM16389</source>
        <translation>Register Config SM16389</translation>
    </message>
    <message>
        <source>Tips</source>
        <translation>Tips</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Error</translation>
    </message>
    <message>
        <source>The value of register cannot be empty!</source>
        <translation>The value of register cannot be empty!</translation>
    </message>
    <message>
        <source>Parameters sent successfully!</source>
        <translation>Parameters sent successfully!</translation>
    </message>
    <message>
        <source>Parameters sending failed!
Error : </source>
        <translation>Parameters sending failed!
Error : </translation>
    </message>
    <message>
        <source>Nothing was sent: this driver chip has no register data to send.</source>
        <translation>Nothing was sent: this driver chip has no register data to send.</translation>
    </message>
    <message>
        <source>Are you sure you want to restore to the default valuse?</source>
        <translation>Are you sure you want to restore to the default values?</translation>
    </message>
    <message>
        <source>Normal Mode</source>
        <translation>Normal Mode</translation>
    </message>
    <message>
        <source>Advanced Mode</source>
        <translation>Advanced Mode</translation>
    </message>
    <message>
        <source>Question</source>
        <translation>Question</translation>
    </message>
</context>
<context>
    <name>WinRegister_SM16389Class</name>
    <message>
        <source>Open</source>
        <translation>Open</translation>
    </message>
    <message>
        <source>Ghost Elimination 1 Level ：</source>
        <translation>Ghost Elimination 1 Level ：</translation>
    </message>
    <message>
        <source>Ghost Elimination 1 Time ：</source>
        <translation>Ghost Elimination 1 Time ：</translation>
    </message>
    <message>
        <source>Ghost Elimination 2 Enable ：</source>
        <translation>Ghost Elimination 2 Enable ：</translation>
    </message>
    <message>
        <source>Ghost Elimination 2 Level ：</source>
        <translation>Ghost Elimination 2 Level ：</translation>
    </message>
    <message>
        <source>Ghost Elimination 3 Enable ：</source>
        <translation>Ghost Elimination 3 Enable ：</translation>
    </message>
    <message>
        <source>Ghost Elimination 3 Level ：</source>
        <translation>Ghost Elimination 3 Level ：</translation>
    </message>
    <message>
        <source>First Scan Offset Level ：</source>
        <translation>First Scan Offset Level ：</translation>
    </message>
    <message>
        <source>First Scan Offset Time ：</source>
        <translation>First Scan Offset Time ：</translation>
    </message>
    <message>
        <source>Low Gray Offset 1 ：</source>
        <translation>Low Gray Offset 1 ：</translation>
    </message>
    <message>
        <source>Low Gray Offset 2 ：</source>
        <translation>Low Gray Offset 2 ：</translation>
    </message>
    <message>
        <source>Low Gray Streak Improve ：</source>
        <translation>Low Gray Streak Improve ：</translation>
    </message>
    <message>
        <source>Low Gray Smooth ：</source>
        <translation>Low Gray Smooth ：</translation>
    </message>
    <message>
        <source>Coupling Enhanced Mode ：</source>
        <translation>Coupling Enhanced Mode ：</translation>
    </message>
    <message>
        <source>Coupling Level ：</source>
        <translation>Coupling Level ：</translation>
    </message>
    <message>
        <source>Coupling Optimization 1 ：</source>
        <translation>Coupling Optimization 1 ：</translation>
    </message>
    <message>
        <source>Coupling Optimization 2 ：</source>
        <translation>Coupling Optimization 2 ：</translation>
    </message>
    <message>
        <source>Energy Saving Mode ：</source>
        <translation>Energy Saving Mode ：</translation>
    </message>
    <message>
        <source>Reg 1 ：</source>
        <translation>Reg 1 ：</translation>
    </message>
    <message>
        <source>Reg 2 ：</source>
        <translation>Reg 2 ：</translation>
    </message>
    <message>
        <source>Reg 3 ：</source>
        <translation>Reg 3 ：</translation>
    </message>
    <message>
        <source>Reg 4 ：</source>
        <translation>Reg 4 ：</translation>
    </message>
    <message>
        <source>Reg 5 ：</source>
        <translation>Reg 5 ：</translation>
    </message>
    <message>
        <source>Reg 6 ：</source>
        <translation>Reg 6 ：</translation>
    </message>
    <message>
        <source>Reg 7 ：</source>
        <translation>Reg 7 ：</translation>
    </message>
    <message>
        <source>Reg 8 ：</source>
        <translation>Reg 8 ：</translation>
    </message>
    <message>
        <source>Reg 9 ：</source>
        <translation>Reg 9 ：</translation>
    </message>
    <message>
        <source>Reg 10 ：</source>
        <translation>Reg 10 ：</translation>
    </message>
    <message>
        <source>Reg 11 ：</source>
        <translation>Reg 11 ：</translation>
    </message>
    <message>
        <source>Reg 12 ：</source>
        <translation>Reg 12 ：</translation>
    </message>
    <message>
        <source>Reg 13 ：</source>
        <translation>Reg 13 ：</translation>
    </message>
    <message>
        <source>Reg 14 ：</source>
        <translation>Reg 14 ：</translation>
    </message>
    <message>
        <source>Reg 15 ：</source>
        <translation>Reg 15 ：</translation>
    </message>
    <message>
        <source>Reg 16 ：</source>
        <translation>Reg 16 ：</translation>
    </message>
    <message>
        <source>Reg 17 ：</source>
        <translation>Reg 17 ：</translation>
    </message>
    <message>
        <source>Reg 18 ：</source>
        <translation>Reg 18 ：</translation>
    </message>
    <message>
        <source>Reg 19 ：</source>
        <translation>Reg 19 ：</translation>
    </message>
    <message>
        <source>Reg 20 ：</source>
        <translation>Reg 20 ：</translation>
    </message>
    <message>
        <source>Reg 21 ：</source>
        <translation>Reg 21 ：</translation>
    </message>
    <message>
        <source>Reg 22 ：</source>
        <translation>Reg 22 ：</translation>
    </message>
    <message>
        <source>Reg 23 ：</source>
        <translation>Reg 23 ：</translation>
    </message>
    <message>
        <source>Reg 24 ：</source>
        <translation>Reg 24 ：</translation>
    </message>
    <message>
        <source>Reg 25 ：</source>
        <translation>Reg 25 ：</translation>
    </message>
    <message>
        <source>Reg 26 ：</source>
        <translation>Reg 26 ：</translation>
    </message>
    <message>
        <source>Reg 27 ：</source>
        <translation>Reg 27 ：</translation>
    </message>
    <message>
        <source>Reg 28 ：</source>
        <translation>Reg 28 ：</translation>
    </message>
    <message>
        <source>Reg 29 ：</source>
        <translation>Reg 29 ：</translation>
    </message>
    <message>
        <source>Reg 30 ：</source>
        <translation>Reg 30 ：</translation>
    </message>
    <message>
        <source>Reg 31 ：</source>
        <translation>Reg 31 ：</translation>
    </message>
    <message>
        <source>Reg 32 ：</source>
        <translation>Reg 32 ：</translation>
    </message>
    <message>
        <source>Reg 33 ：</source>
        <translation>Reg 33 ：</translation>
    </message>
    <message>
        <source>Reg 34 ：</source>
        <translation>Reg 34 ：</translation>
    </message>
    <message>
        <source>WinRegister_SM16389</source>
        <translation>SM16389 Register Config</translation>
    </message>
    <message>
        <source>R</source>
        <translation>R</translation>
    </message>
    <message>
        <source>G</source>
        <translation>G</translation>
    </message>
    <message>
        <source>B</source>
        <translation>B</translation>
    </message>
    <message>
        <source>Current Gain</source>
        <translation>Current Gain</translation>
    </message>
    <message>
        <source>Synchronize</source>
        <translation>Synchronize</translation>
    </message>
    <message>
        <source>R ：</source>
        <translation>R ：</translation>
    </message>
    <message>
        <source>G ：</source>
        <translation>G ：</translation>
    </message>
    <message>
        <source>B ：</source>
        <translation>B ：</translation>
    </message>
    <message>
        <source>%</source>
        <translation>%</translation>
    </message>
    <message>
        <source>Advanced Mode</source>
        <translation>Advanced Mode</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>Default</translation>
    </message>
    <message>
        <source>Send</source>
        <translation>Send</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Apply</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Close</translation>
    </message>
</context>
<context>
    <name>WinRegister_SM16509_389SF</name>
    <message>
        <source>Register Config SM16509_389SF</source>
        <translation>Register Config SM16509_389SF</translation>
    </message>
    <message>
        <source>Tips</source>
        <translation>Tips</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Error</translation>
    </message>
    <message>
        <source>The value of register cannot be empty!</source>
        <translation>The value of register cannot be empty!</translation>
    </message>
    <message>
        <source>Parameters sent successfully!</source>
        <translation>Parameters sent successfully!</translation>
    </message>
    <message>
        <source>Parameters sending failed!
Error : </source>
        <translation>Parameters sending failed!
Error : </translation>
    </message>
    <message>
        <source>Nothing was sent: this driver chip has no register data to send.</source>
        <translation>Nothing was sent: this driver chip has no register data to send.</translation>
    </message>
    <message>
        <source>Are you sure you want to restore to the default valuse?</source>
        <translation>Are you sure you want to restore to the default values?</translation>
    </message>
    <message>
        <source>Normal Mode</source>
        <translation>Normal Mode</translation>
    </message>
    <message>
        <source>Advanced Mode</source>
        <translation>Advanced Mode</translation>
    </message>
    <message>
        <source>Question</source>
        <translation>Question</translation>
    </message>
</context>
<context>
    <name>WinRegister_SM16509_389SFClass</name>
    <message>
        <source>Ghost Elimination 1 Level ：</source>
        <translation>Ghost Elimination 1 Level ：</translation>
    </message>
    <message>
        <source>Ghost Elimination 1 Time ：</source>
        <translation>Ghost Elimination 1 Time ：</translation>
    </message>
    <message>
        <source>Ghost Elimination 2 Level ：</source>
        <translation>Ghost Elimination 2 Level ：</translation>
    </message>
    <message>
        <source>Ghost Elimination 2 Time ：</source>
        <translation>Ghost Elimination 2 Time ：</translation>
    </message>
    <message>
        <source>1st Scan Dark Offset Level ：</source>
        <translation>1st Scan Dark Offset Level ：</translation>
    </message>
    <message>
        <source>1st Scan Dark Offset Time ：</source>
        <translation>1st Scan Dark Offset Time ：</translation>
    </message>
    <message>
        <source>Low Gray Compensation 1 ：</source>
        <translation>Low Gray Compensation 1 ：</translation>
    </message>
    <message>
        <source>Low Gray Compensation 2 ：</source>
        <translation>Low Gray Compensation 2 ：</translation>
    </message>
    <message>
        <source>Low Gray Streak Improve ：</source>
        <translation>Low Gray Streak Improve ：</translation>
    </message>
    <message>
        <source>Low Grayscale Smoothing ：</source>
        <translation>Low Grayscale Smoothing ：</translation>
    </message>
    <message>
        <source>Coupling Enhance Mode ：</source>
        <translation>Coupling Enhance Mode ：</translation>
    </message>
    <message>
        <source>Enabled</source>
        <translation>Enabled</translation>
    </message>
    <message>
        <source>Couping Level ：</source>
        <translation>Coupling Level ：</translation>
    </message>
    <message>
        <source>Coupling Optimization 1 ：</source>
        <translation>Coupling Optimization 1 ：</translation>
    </message>
    <message>
        <source>Coupling Optimization 2 ：</source>
        <translation>Coupling Optimization 2 ：</translation>
    </message>
    <message>
        <source>Coupling Optimization 3 ：</source>
        <translation>Coupling Optimization 3 ：</translation>
    </message>
    <message>
        <source>Coupling Optimization 4 ：</source>
        <translation>Coupling Optimization 4 ：</translation>
    </message>
    <message>
        <source>Dynamic Energy-Saving</source>
        <translation>Dynamic Energy-Saving</translation>
    </message>
    <message>
        <source>Standby Mode</source>
        <translation>Standby Mode</translation>
    </message>
    <message>
        <source>Reg 1 ：</source>
        <translation>Reg 1 ：</translation>
    </message>
    <message>
        <source>Reg 2 ：</source>
        <translation>Reg 2 ：</translation>
    </message>
    <message>
        <source>Reg 3 ：</source>
        <translation>Reg 3 ：</translation>
    </message>
    <message>
        <source>Reg 4 ：</source>
        <translation>Reg 4 ：</translation>
    </message>
    <message>
        <source>Reg 5 ：</source>
        <translation>Reg 5 ：</translation>
    </message>
    <message>
        <source>Reg 6 ：</source>
        <translation>Reg 6 ：</translation>
    </message>
    <message>
        <source>Reg 7 ：</source>
        <translation>Reg 7 ：</translation>
    </message>
    <message>
        <source>Reg 8 ：</source>
        <translation>Reg 8 ：</translation>
    </message>
    <message>
        <source>Reg 9 ：</source>
        <translation>Reg 9 ：</translation>
    </message>
    <message>
        <source>Reg 10 ：</source>
        <translation>Reg 10 ：</translation>
    </message>
    <message>
        <source>Reg 11 ：</source>
        <translation>Reg 11 ：</translation>
    </message>
    <message>
        <source>Reg 12 ：</source>
        <translation>Reg 12 ：</translation>
    </message>
    <message>
        <source>Reg 13 ：</source>
        <translation>Reg 13 ：</translation>
    </message>
    <message>
        <source>Reg 14 ：</source>
        <translation>Reg 14 ：</translation>
    </message>
    <message>
        <source>Reg 15 ：</source>
        <translation>Reg 15 ：</translation>
    </message>
    <message>
        <source>Reg 16 ：</source>
        <translation>Reg 16 ：</translation>
    </message>
    <message>
        <source>Reg 17 ：</source>
        <translation>Reg 17 ：</translation>
    </message>
    <message>
        <source>Reg 18 ：</source>
        <translation>Reg 18 ：</translation>
    </message>
    <message>
        <source>Reg 19 ：</source>
        <translation>Reg 19 ：</translation>
    </message>
    <message>
        <source>Reg 20 ：</source>
        <translation>Reg 20 ：</translation>
    </message>
    <message>
        <source>Reg 21 ：</source>
        <translation>Reg 21 ：</translation>
    </message>
    <message>
        <source>Reg 22 ：</source>
        <translation>Reg 22 ：</translation>
    </message>
    <message>
        <source>Reg 23 ：</source>
        <translation>Reg 23 ：</translation>
    </message>
    <message>
        <source>Reg 24 ：</source>
        <translation>Reg 24 ：</translation>
    </message>
    <message>
        <source>Reg 25 ：</source>
        <translation>Reg 25 ：</translation>
    </message>
    <message>
        <source>Reg 26 ：</source>
        <translation>Reg 26 ：</translation>
    </message>
    <message>
        <source>Reg 27 ：</source>
        <translation>Reg 27 ：</translation>
    </message>
    <message>
        <source>Reg 28 ：</source>
        <translation>Reg 28 ：</translation>
    </message>
    <message>
        <source>Reg 29 ：</source>
        <translation>Reg 29 ：</translation>
    </message>
    <message>
        <source>Reg 30 ：</source>
        <translation>Reg 30 ：</translation>
    </message>
    <message>
        <source>Reg 31 ：</source>
        <translation>Reg 31 ：</translation>
    </message>
    <message>
        <source>Reg 32 ：</source>
        <translation>Reg 32 ：</translation>
    </message>
    <message>
        <source>Reg 33 ：</source>
        <translation>Reg 33 ：</translation>
    </message>
    <message>
        <source>Reg 34 ：</source>
        <translation>Reg 34 ：</translation>
    </message>
    <message>
        <source>WinRegister_SM16509_389SF</source>
        <translation>SM16509_389SF Register Config</translation>
    </message>
    <message>
        <source>R</source>
        <translation>R</translation>
    </message>
    <message>
        <source>G</source>
        <translation>G</translation>
    </message>
    <message>
        <source>B</source>
        <translation>B</translation>
    </message>
    <message>
        <source>Current Gain</source>
        <translation>Current Gain</translation>
    </message>
    <message>
        <source>Synchronize</source>
        <translation>Synchronize</translation>
    </message>
    <message>
        <source>R ：</source>
        <translation>R ：</translation>
    </message>
    <message>
        <source>G ：</source>
        <translation>G ：</translation>
    </message>
    <message>
        <source>B ：</source>
        <translation>B ：</translation>
    </message>
    <message>
        <source>%</source>
        <translation>%</translation>
    </message>
    <message>
        <source>Advanced Mode</source>
        <translation>Advanced Mode</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>Default</translation>
    </message>
    <message>
        <source>Send</source>
        <translation>Send</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Apply</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Close</translation>
    </message>
</context>
<context>
    <name>WinRegister_mosChip</name>
    <message>
        <source>Mode 2</source>
        <translation>Mode 2</translation>
    </message>
    <message>
        <source>Mode 1</source>
        <translation>Mode 1</translation>
    </message>
    <message>
        <source>Normal</source>
        <translation>Normal</translation>
    </message>
    <message>
        <source>Open circuit detection enhancement mode</source>
        <translation>Open circuit detection enhancement mode</translation>
    </message>
    <message>
        <source>Register Config %1</source>
        <translation>Register Config %1</translation>
    </message>
    <message>
        <source>Are you sure you want to restore to the default valuse?</source>
        <translation>Are you sure you want to restore to the default values?</translation>
    </message>
    <message>
        <source>Question</source>
        <translation>Question</translation>
    </message>
</context>
<context>
    <name>WinRegister_mosChipClass</name>
    <message>
        <source>WinRegister_mosChip</source>
        <translation>Decoding Chip Register Config</translation>
    </message>
    <message>
        <source>Ghost Elimination Voltage ：</source>
        <translation>Ghost Elimination Voltage ：</translation>
    </message>
    <message>
        <source>Ghost Elimination Type ：</source>
        <translation>Ghost Elimination Type ：</translation>
    </message>
    <message>
        <source>Ghost Elimination Level ：</source>
        <translation>Ghost Elimination Level ：</translation>
    </message>
    <message>
        <source>Ghost Elimination Enhancement</source>
        <translation>Ghost Elimination Enhancement</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>Default</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Apply</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Close</translation>
    </message>
</context>
<context>
    <name>WinRegister_zeroChip</name>
    <message>
        <source>Register Config %1</source>
        <translation>Register Config %1</translation>
    </message>
    <message>
        <source>Tips</source>
        <translation>Tips</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Error</translation>
    </message>
    <message>
        <source>The value of register cannot be empty!</source>
        <translation>The value of register cannot be empty!</translation>
    </message>
    <message>
        <source>Parameters sent successfully!</source>
        <translation>Parameters sent successfully!</translation>
    </message>
    <message>
        <source>Parameters sending failed!
Error : </source>
        <translation>Parameters sending failed!
Error : </translation>
    </message>
    <message>
        <source>Nothing was sent: this driver chip has no register data to send.</source>
        <translation>Nothing was sent: this driver chip has no register data to send.</translation>
    </message>
    <message>
        <source>Are you sure you want to restore to the default valuse?</source>
        <translation>Are you sure you want to restore to the default values?</translation>
    </message>
    <message>
        <source>Normal Mode</source>
        <translation>Normal Mode</translation>
    </message>
    <message>
        <source>Advanced Mode</source>
        <translation>Advanced Mode</translation>
    </message>
    <message>
        <source>Question</source>
        <translation>Question</translation>
    </message>
</context>
<context>
    <name>WinRegister_zeroChipClass</name>
    <message>
        <source>Reg 1 ：</source>
        <translation>Reg 1 ：</translation>
    </message>
    <message>
        <source>WinRegister_zeroChip</source>
        <translation>Single-Wire Chip Register Config</translation>
    </message>
    <message>
        <source>Current Gain</source>
        <translation>Current Gain</translation>
    </message>
    <message>
        <source>Synchronize</source>
        <translation>Synchronize</translation>
    </message>
    <message>
        <source>R ：</source>
        <translation>R ：</translation>
    </message>
    <message>
        <source>G ：</source>
        <translation>G ：</translation>
    </message>
    <message>
        <source>B ：</source>
        <translation>B ：</translation>
    </message>
    <message>
        <source>Advanced Mode</source>
        <translation>Advanced Mode</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>Default</translation>
    </message>
    <message>
        <source>Send</source>
        <translation>Send</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Apply</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Close</translation>
    </message>
</context>
<context>
    <name>ZeroChipDisplayClass</name>
    <message>
        <source>ZeroChipDisplay</source>
        <translation>ZeroChipDisplay</translation>
    </message>
    <message>
        <source>Speed(kbps) ：</source>
        <translation>Speed(kbps) ：</translation>
    </message>
    <message>
        <source>Cycle Time ：</source>
        <translation>Cycle Time ：</translation>
    </message>
    <message>
        <source>us</source>
        <translation>us</translation>
    </message>
    <message>
        <source>Gray Level ：</source>
        <translation>Gray Level ：</translation>
    </message>
    <message>
        <source>Even Break Reverse Enabled</source>
        <translation>Even Break Reverse Enabled</translation>
    </message>
    <message>
        <source>Odd Break Reverse Enabled</source>
        <translation>Odd Break Reverse Enabled</translation>
    </message>
    <message>
        <source>Logic 0 Length(ns) ：</source>
        <translation>Logic 0 Length(ns) ：</translation>
    </message>
    <message>
        <source>Low Level Length ：</source>
        <translation>Low Level Length ：</translation>
    </message>
    <message>
        <source>ns</source>
        <translation>ns</translation>
    </message>
    <message>
        <source>Logic 1 Length(ns) ：</source>
        <translation>Logic 1 Length(ns) ：</translation>
    </message>
</context>
<context>
    <name>processStateDlg</name>
    <message>
        <source>Cancel</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Progress</source>
        <translation>Progress</translation>
    </message>
</context>
</TS>
