<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN">
<context>
    <name>AgeingPatternPageClass</name>
    <message>
        <source>Colors</source>
        <translation>颜色</translation>
    </message>
    <message>
        <source>Show Colors</source>
        <translation>显示颜色</translation>
    </message>
    <message>
        <source>Time of one color(s) ：</source>
        <translation>单色时长(秒)：</translation>
    </message>
    <message>
        <source>Grid</source>
        <translation>网格</translation>
    </message>
    <message>
        <source>Show Grid</source>
        <translation>显示网格</translation>
    </message>
    <message>
        <source>Time of grid(s) ：</source>
        <translation>网格时长(秒)：</translation>
    </message>
    <message>
        <source>Horizontal</source>
        <translation>横线</translation>
    </message>
    <message>
        <source>Vertical</source>
        <translation>竖线</translation>
    </message>
    <message>
        <source>Left Oblique</source>
        <translation>左斜线</translation>
    </message>
    <message>
        <source>Right Oblique</source>
        <translation>右斜线</translation>
    </message>
    <message>
        <source>Line ：</source>
        <translation>线距：</translation>
    </message>
    <message>
        <source>Speed ：</source>
        <translation>速度：</translation>
    </message>
</context>
<context>
    <name>BlurPatternPageClass</name>
    <message>
        <source>Is Auto</source>
        <translation>自动</translation>
    </message>
</context>
<context>
    <name>BoardInfosDialog</name>
    <message>
        <source>BoardInfosDialog</source>
        <translation>模组信息</translation>
    </message>
    <message>
        <source>Module Informations</source>
        <translation>模组信息</translation>
    </message>
    <message>
        <source>Module Type ：</source>
        <translation>模组类型：</translation>
    </message>
    <message>
        <source>Module Size ：</source>
        <translation>模组尺寸：</translation>
    </message>
    <message>
        <source>Driver Chip ：</source>
        <translation>驱动芯片：</translation>
    </message>
    <message>
        <source>Decoding ：</source>
        <translation>译码芯片：</translation>
    </message>
    <message>
        <source>Scan Mode ：</source>
        <translation>扫描方式：</translation>
    </message>
    <message>
        <source>Breaks ：</source>
        <translation>折数：</translation>
    </message>
    <message>
        <source>Double-Clock ：</source>
        <translation>双时钟：</translation>
    </message>
    <message>
        <source>Exist Null ：</source>
        <translation>存在空点：</translation>
    </message>
    <message>
        <source>The module is too large to draw its map.</source>
        <translation>模组过大，无法画出走线图。</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>确定</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>关闭</translation>
    </message>
    <message>
        <source>Parallel</source>
        <translation>并行</translation>
    </message>
    <message>
        <source>Single bus</source>
        <translation>单总线</translation>
    </message>
    <message>
        <source>3 color 16 dot serial</source>
        <translation>三色16点串行</translation>
    </message>
    <message>
        <source>3 color 12 dot serial</source>
        <translation>三色12点串行</translation>
    </message>
    <message>
        <source>3 color 8 dot serial</source>
        <translation>三色8点串行</translation>
    </message>
    <message>
        <source>3 color 4 dot serial</source>
        <translation>三色4点串行</translation>
    </message>
    <message>
        <source>3 color 2 dot serial</source>
        <translation>三色2点串行</translation>
    </message>
    <message>
        <source>3 color 1 dot serial</source>
        <translation>三色1点串行</translation>
    </message>
    <message>
        <source>%1 * %2</source>
        <translation>%1 * %2</translation>
    </message>
    <message>
        <source>Common Chip</source>
        <translation>通用芯片</translation>
    </message>
    <message>
        <source>Static</source>
        <translation>静态</translation>
    </message>
    <message>
        <source>%1 Scan</source>
        <translation>%1扫</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>是</translation>
    </message>
    <message>
        <source>No</source>
        <translation>否</translation>
    </message>
</context>
<context>
    <name>C8365DisplayClass</name>
    <message>
        <source>Refresh Rate(Hz) ：</source>
        <translation>刷新率(Hz)：</translation>
    </message>
    <message>
        <source>DCLK Freq(MHz) ：</source>
        <translation>DCLK频率(MHz)：</translation>
    </message>
    <message>
        <source>DCLK Phase ：</source>
        <translation>DCLK相位：</translation>
    </message>
    <message>
        <source>GCLK Freq(MHz) ：</source>
        <translation>GCLK频率(MHz)：</translation>
    </message>
    <message>
        <source>GCLK Division ：</source>
        <translation>GCLK分频：</translation>
    </message>
    <message>
        <source>GCLK Multiolier ：</source>
        <translation>GCLK倍频：</translation>
    </message>
    <message>
        <source>Refresh Times ：</source>
        <translation>刷新倍数：</translation>
    </message>
    <message>
        <source>Grayscale Bits ：</source>
        <translation>灰度位数：</translation>
    </message>
    <message>
        <source>Grayscale Enhance ：</source>
        <translation>灰度增强：</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>开启</translation>
    </message>
    <message>
        <source>Row Blank Time ：</source>
        <translation>行消隐时间：</translation>
    </message>
    <message>
        <source>Line Change Time ：</source>
        <translation>换行时间：</translation>
    </message>
    <message>
        <source>Lighting End Time ：</source>
        <translation>点亮结束时间：</translation>
    </message>
</context>
<context>
    <name>CFD455CDisplayClass</name>
    <message>
        <source>CFD455CDisplay</source>
        <translation>CFD455C显示参数</translation>
    </message>
    <message>
        <source>Refresh Rate(Hz) ：</source>
        <translation>刷新率(Hz)：</translation>
    </message>
    <message>
        <source>DCLK Freq(MHz) ：</source>
        <translation>DCLK频率(MHz)：</translation>
    </message>
    <message>
        <source>DCLK Phase ：</source>
        <translation>DCLK相位：</translation>
    </message>
    <message>
        <source>GCLK Freq(MHz) ：</source>
        <translation>GCLK频率(MHz)：</translation>
    </message>
    <message>
        <source>Mult-Freq</source>
        <translation>倍频</translation>
    </message>
    <message>
        <source>Mix-Freq</source>
        <translation>混频</translation>
    </message>
    <message>
        <source>Grayscale Bits ：</source>
        <translation>灰度位数：</translation>
    </message>
    <message>
        <source>Refresh Times ：</source>
        <translation>刷新倍数：</translation>
    </message>
    <message>
        <source>Row Blank Time ：</source>
        <translation>行消隐时间：</translation>
    </message>
    <message>
        <source>Line Change Time ：</source>
        <translation>换行时间：</translation>
    </message>
    <message>
        <source>Lighting End Time ：</source>
        <translation>点亮结束时间：</translation>
    </message>
</context>
<context>
    <name>CardInfoDialog</name>
    <message>
        <source>CardInfoDialog</source>
        <translation>接收卡信息</translation>
    </message>
    <message>
        <source>ID ：</source>
        <translation>ID：</translation>
    </message>
    <message>
        <source>Sending ：</source>
        <translation>发送卡：</translation>
    </message>
    <message>
        <source>Port ：</source>
        <translation>网口：</translation>
    </message>
    <message>
        <source>X ：</source>
        <translation>X：</translation>
    </message>
    <message>
        <source>Y ：</source>
        <translation>Y：</translation>
    </message>
    <message>
        <source>Width ：</source>
        <translation>宽度：</translation>
    </message>
    <message>
        <source>Height ：</source>
        <translation>高度：</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>确定</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
</context>
<context>
    <name>CardListEntry</name>
    <message>
        <source>This receiving card cannot be put in a card list: sending card, port and receiving card numbers go up to 256.</source>
        <translation>此接收卡无法加入列表：发送卡、网口和接收卡的编号最大为256。</translation>
    </message>
</context>
<context>
    <name>CommonDoubleDisplayClass</name>
    <message>
        <source>CommonDoubleDisplay</source>
        <translation>双锁存芯片显示参数</translation>
    </message>
    <message>
        <source>Refresh Rate(Hz) ：</source>
        <translation>刷新率(Hz)：</translation>
    </message>
    <message>
        <source>Refresh Times ：</source>
        <translation>刷新倍数：</translation>
    </message>
    <message>
        <source>DCLK Freq(MHz) ：</source>
        <translation>DCLK频率(MHz)：</translation>
    </message>
    <message>
        <source>Row Blank Time ：</source>
        <translation>行消隐时间：</translation>
    </message>
    <message>
        <source>Line Change Time ：</source>
        <translation>换行时间：</translation>
    </message>
    <message>
        <source>Lighting End Time ：</source>
        <translation>点亮结束时间：</translation>
    </message>
    <message>
        <source>Gray Level ：</source>
        <translation>灰度等级：</translation>
    </message>
    <message>
        <source>DCLK Phase ：</source>
        <translation>DCLK相位：</translation>
    </message>
    <message>
        <source>Gray Offset ：</source>
        <translation>灰度偏移：</translation>
    </message>
</context>
<context>
    <name>CommonService</name>
    <message>
        <source>Generic</source>
        <translation>通用</translation>
    </message>
    <message>
        <source>Commom Chip</source>
        <translation>通用芯片</translation>
    </message>
    <message>
        <source>Dual-Lock Chip</source>
        <translation>双锁存芯片</translation>
    </message>
    <message>
        <source>Hight Refresh Chip</source>
        <translation>高刷新芯片</translation>
    </message>
    <message>
        <source>Return-to-Zero Code Chip</source>
        <translation>归零码芯片</translation>
    </message>
</context>
<context>
    <name>CommonSingleDisplay</name>
    <message>
        <source>Refreshing Rate First</source>
        <translation>刷新率优先</translation>
    </message>
    <message>
        <source>Grayscale First</source>
        <translation>灰度优先</translation>
    </message>
    <message>
        <source>Brightness First</source>
        <translation>亮度优先</translation>
    </message>
</context>
<context>
    <name>CommonSingleDisplayClass</name>
    <message>
        <source>CommonSingleDisplay</source>
        <translation>通用芯片显示参数</translation>
    </message>
    <message>
        <source>Refresh Rate(Hz) ：</source>
        <translation>刷新率(Hz)：</translation>
    </message>
    <message>
        <source>DCLK Freq(MHz) ：</source>
        <translation>DCLK频率(MHz)：</translation>
    </message>
    <message>
        <source>Refresh Times ：</source>
        <translation>刷新倍数：</translation>
    </message>
    <message>
        <source>Row Blank Time ：</source>
        <translation>行消隐时间：</translation>
    </message>
    <message>
        <source>Line Change Time ：</source>
        <translation>换行时间：</translation>
    </message>
    <message>
        <source>Lighting End Time ：</source>
        <translation>点亮结束时间：</translation>
    </message>
    <message>
        <source>Gray Level ：</source>
        <translation>灰度等级：</translation>
    </message>
    <message>
        <source>DCLK Phase ：</source>
        <translation>DCLK相位：</translation>
    </message>
    <message>
        <source>Priority Mode ：</source>
        <translation>优先模式：</translation>
    </message>
    <message>
        <source>Gray Offset ：</source>
        <translation>灰度偏移：</translation>
    </message>
</context>
<context>
    <name>CorvanelSenderConfigPage</name>
    <message numerus="yes">
        <source>Search completed, %1 devices found in total!</source>
        <translation>
            <numerusform>搜索完成，共找到%1台设备！</numerusform>
        </translation>
    </message>
    <message>
        <source>Device not found, please check if hardware and network connections are normal!</source>
        <translation>未找到设备，请检查硬件和网络连接是否正常！</translation>
    </message>
    <message>
        <source>Tips</source>
        <translation>提示</translation>
    </message>
    <message>
        <source>The current device has  been switched!</source>
        <translation>当前设备已切换！</translation>
    </message>
</context>
<context>
    <name>CorvanelSenderConfigPageClass</name>
    <message>
        <source>CorvanelSenderConfigPage</source>
        <translation>合作设备</translation>
    </message>
    <message>
        <source>Sending Card Infos</source>
        <translation>发送卡信息</translation>
    </message>
    <message>
        <source>Current Device ：</source>
        <translation>当前设备：</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>刷新</translation>
    </message>
    <message>
        <source>Confirm</source>
        <translation>确认</translation>
    </message>
    <message>
        <source>Serial Num</source>
        <translation>序列号</translation>
    </message>
    <message>
        <source>IP Address</source>
        <translation>IP地址</translation>
    </message>
</context>
<context>
    <name>DP3153Display</name>
    <message>
        <source>Single</source>
        <translation>单沿</translation>
    </message>
    <message>
        <source>Double</source>
        <translation>双沿</translation>
    </message>
</context>
<context>
    <name>DP3153DisplayClass</name>
    <message>
        <source>DP3153Display</source>
        <translation>DP3153显示参数</translation>
    </message>
    <message>
        <source>Refresh Rate(Hz) ：</source>
        <translation>刷新率(Hz)：</translation>
    </message>
    <message>
        <source>DCLK Freq(MHz) ：</source>
        <translation>DCLK频率(MHz)：</translation>
    </message>
    <message>
        <source>DCLK Phase ：</source>
        <translation>DCLK相位：</translation>
    </message>
    <message>
        <source>GCLK Freq(MHz) ：</source>
        <translation>GCLK频率(MHz)：</translation>
    </message>
    <message>
        <source>GCLK Division ：</source>
        <translation>GCLK分频：</translation>
    </message>
    <message>
        <source>Grayscale Bits ：</source>
        <translation>灰度位数：</translation>
    </message>
    <message>
        <source>Edge Selection ：</source>
        <translation>边沿选择：</translation>
    </message>
    <message>
        <source>GCLK Num Per Row ：</source>
        <translation>每行GCLK数：</translation>
    </message>
    <message>
        <source>Row Blank Time ：</source>
        <translation>行消隐时间：</translation>
    </message>
    <message>
        <source>Line Change Time ：</source>
        <translation>换行时间：</translation>
    </message>
    <message>
        <source>Lighting End Time ：</source>
        <translation>点亮结束时间：</translation>
    </message>
</context>
<context>
    <name>DP3264DisplayClass</name>
    <message>
        <source>DP3264Display</source>
        <translation>DP3264显示参数</translation>
    </message>
    <message>
        <source>Refresh Rate(Hz) ：</source>
        <translation>刷新率(Hz)：</translation>
    </message>
    <message>
        <source>DCLK Freq(MHz) ：</source>
        <translation>DCLK频率(MHz)：</translation>
    </message>
    <message>
        <source>DCLK Phase ：</source>
        <translation>DCLK相位：</translation>
    </message>
    <message>
        <source>GCLK Freq(MHz) ：</source>
        <translation>GCLK频率(MHz)：</translation>
    </message>
    <message>
        <source>GCLK Division ：</source>
        <translation>GCLK分频：</translation>
    </message>
    <message>
        <source>Grayscale Bits ：</source>
        <translation>灰度位数：</translation>
    </message>
    <message>
        <source>GCLK Num Per Row ：</source>
        <translation>每行GCLK数：</translation>
    </message>
    <message>
        <source>Row Blank Time ：</source>
        <translation>行消隐时间：</translation>
    </message>
    <message>
        <source>Line Change Time ：</source>
        <translation>换行时间：</translation>
    </message>
    <message>
        <source>Lighting End Time ：</source>
        <translation>点亮结束时间：</translation>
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
        <translation>弹窗标题</translation>
    </message>
</context>
<context>
    <name>DriverQueryDialog</name>
    <message>
        <source>Driver Chip Select</source>
        <translation>驱动芯片选择</translation>
    </message>
    <message>
        <source>ICN Series</source>
        <translation>ICN系列</translation>
    </message>
    <message>
        <source>MBI Series</source>
        <translation>MBI系列</translation>
    </message>
    <message>
        <source>SM Series</source>
        <translation>SM系列</translation>
    </message>
    <message>
        <source>FM Series</source>
        <translation>FM系列</translation>
    </message>
    <message>
        <source>MY Series</source>
        <translation>MY系列</translation>
    </message>
    <message>
        <source>DP Series</source>
        <translation>DP系列</translation>
    </message>
    <message>
        <source>SUM Series</source>
        <translation>SUM系列</translation>
    </message>
    <message>
        <source>R-Z Code</source>
        <translation>归零码</translation>
    </message>
    <message>
        <source>Others</source>
        <translation>其他</translation>
    </message>
</context>
<context>
    <name>DriverQueryDialogClass</name>
    <message>
        <source>DriverQueryDialog</source>
        <translation>驱动芯片选择</translation>
    </message>
    <message>
        <source>Query ：</source>
        <translation>查询：</translation>
    </message>
    <message>
        <source>Please select the desired chip type first!</source>
        <translation>请先选择所需的芯片型号！</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>确定</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
</context>
<context>
    <name>FM6363DisplayClass</name>
    <message>
        <source>FM6363Display</source>
        <translation>FM6363显示参数</translation>
    </message>
    <message>
        <source>Refresh Rate(Hz) ：</source>
        <translation>刷新率(Hz)：</translation>
    </message>
    <message>
        <source>DCLK Freq(MHz) ：</source>
        <translation>DCLK频率(MHz)：</translation>
    </message>
    <message>
        <source>DCLK Phase ：</source>
        <translation>DCLK相位：</translation>
    </message>
    <message>
        <source>GCLK Freq(MHz) ：</source>
        <translation>GCLK频率(MHz)：</translation>
    </message>
    <message>
        <source>Grayscale Bits ：</source>
        <translation>灰度位数：</translation>
    </message>
    <message>
        <source>Row Blank Time ：</source>
        <translation>行消隐时间：</translation>
    </message>
    <message>
        <source>Line Change Time ：</source>
        <translation>换行时间：</translation>
    </message>
    <message>
        <source>Lighting End Time ：</source>
        <translation>点亮结束时间：</translation>
    </message>
</context>
<context>
    <name>FlexGridWidget</name>
    <message>
        <source>Sending: %1
Port: %2
Receiving: %3</source>
        <translation>发送卡：%1
网口：%2
接收卡：%3</translation>
    </message>
</context>
<context>
    <name>GrayPatternPageClass</name>
    <message>
        <source>Colors</source>
        <translation>颜色</translation>
    </message>
    <message>
        <source>Gray</source>
        <translation>灰度</translation>
    </message>
    <message>
        <source>Gray Value:</source>
        <translation>灰度值：</translation>
    </message>
    <message>
        <source>Hide Value</source>
        <translation>隐藏数值</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>刷新</translation>
    </message>
    <message>
        <source>Is Auto</source>
        <translation>自动</translation>
    </message>
</context>
<context>
    <name>GridPatternPageClass</name>
    <message>
        <source>GridPatternPage</source>
        <translation>网格</translation>
    </message>
    <message>
        <source>Colors</source>
        <translation>颜色</translation>
    </message>
    <message>
        <source>Lines</source>
        <translation>线条</translation>
    </message>
    <message>
        <source>Horizontal</source>
        <translation>横线</translation>
    </message>
    <message>
        <source>Vertical</source>
        <translation>竖线</translation>
    </message>
    <message>
        <source>Left Oblique</source>
        <translation>左斜线</translation>
    </message>
    <message>
        <source>Right Oblique</source>
        <translation>右斜线</translation>
    </message>
    <message>
        <source>Line :</source>
        <translation>线宽：</translation>
    </message>
    <message>
        <source>Gap :</source>
        <translation>间距：</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>刷新</translation>
    </message>
    <message>
        <source>Is Auto</source>
        <translation>自动</translation>
    </message>
</context>
<context>
    <name>HX8863DisplayClass</name>
    <message>
        <source>HX8863Display</source>
        <translation>HX8863显示参数</translation>
    </message>
    <message>
        <source>Refresh Rate(Hz) ：</source>
        <translation>刷新率(Hz)：</translation>
    </message>
    <message>
        <source>DCLK Freq(MHz) ：</source>
        <translation>DCLK频率(MHz)：</translation>
    </message>
    <message>
        <source>DCLK Phase ：</source>
        <translation>DCLK相位：</translation>
    </message>
    <message>
        <source>GCLK Freq(MHz) ：</source>
        <translation>GCLK频率(MHz)：</translation>
    </message>
    <message>
        <source>GCLK Division ：</source>
        <translation>GCLK分频：</translation>
    </message>
    <message>
        <source>Refresh Times ：</source>
        <translation>刷新倍数：</translation>
    </message>
    <message>
        <source>Grayscale Bits ：</source>
        <translation>灰度位数：</translation>
    </message>
    <message>
        <source>Row Blank Time ：</source>
        <translation>行消隐时间：</translation>
    </message>
    <message>
        <source>Line Change Time ：</source>
        <translation>换行时间：</translation>
    </message>
    <message>
        <source>Lighting End Time ：</source>
        <translation>点亮结束时间：</translation>
    </message>
    <message>
        <source>High-Frequency Mode</source>
        <translation>高频模式</translation>
    </message>
</context>
<context>
    <name>ICN1063Display</name>
    <message>
        <source>Mode 1</source>
        <translation>模式1</translation>
    </message>
    <message>
        <source>Mode 2</source>
        <translation>模式2</translation>
    </message>
</context>
<context>
    <name>ICN1063DisplayClass</name>
    <message>
        <source>ICN1063Display</source>
        <translation>ICN1063显示参数</translation>
    </message>
    <message>
        <source>Refresh Rate(Hz) ：</source>
        <translation>刷新率(Hz)：</translation>
    </message>
    <message>
        <source>DCLK Freq(MHz) ：</source>
        <translation>DCLK频率(MHz)：</translation>
    </message>
    <message>
        <source>DCLK Phase ：</source>
        <translation>DCLK相位：</translation>
    </message>
    <message>
        <source>GCLK Freq(MHz) ：</source>
        <translation>GCLK频率(MHz)：</translation>
    </message>
    <message>
        <source>Control Mode ：</source>
        <translation>控制模式：</translation>
    </message>
    <message>
        <source>Refresh Times ：</source>
        <translation>刷新倍数：</translation>
    </message>
    <message>
        <source>Grayscale Bits ：</source>
        <translation>灰度位数：</translation>
    </message>
    <message>
        <source>Row Blank Time ：</source>
        <translation>行消隐时间：</translation>
    </message>
    <message>
        <source>Line Change Time ：</source>
        <translation>换行时间：</translation>
    </message>
    <message>
        <source>Lighting End Time ：</source>
        <translation>点亮结束时间：</translation>
    </message>
</context>
<context>
    <name>ICN1065Display</name>
    <message>
        <source>Mode 1</source>
        <translation>模式1</translation>
    </message>
    <message>
        <source>Mode 2</source>
        <translation>模式2</translation>
    </message>
</context>
<context>
    <name>ICN1065DisplayClass</name>
    <message>
        <source>ICN1065Display</source>
        <translation>ICN1065显示参数</translation>
    </message>
    <message>
        <source>Refresh Rate(Hz) ：</source>
        <translation>刷新率(Hz)：</translation>
    </message>
    <message>
        <source>DCLK Freq(MHz) ：</source>
        <translation>DCLK频率(MHz)：</translation>
    </message>
    <message>
        <source>DCLK Phase ：</source>
        <translation>DCLK相位：</translation>
    </message>
    <message>
        <source>GCLK Freq(MHz) ：</source>
        <translation>GCLK频率(MHz)：</translation>
    </message>
    <message>
        <source>GCLK Division ：</source>
        <translation>GCLK分频：</translation>
    </message>
    <message>
        <source>Control Mode ：</source>
        <translation>控制模式：</translation>
    </message>
    <message>
        <source>Refreshes ：</source>
        <translation>刷新次数：</translation>
    </message>
    <message>
        <source>Refresh Times ：</source>
        <translation>刷新倍数：</translation>
    </message>
    <message>
        <source>Grayscale Bits ：</source>
        <translation>灰度位数：</translation>
    </message>
    <message>
        <source>Row Blank Time ：</source>
        <translation>行消隐时间：</translation>
    </message>
    <message>
        <source>Line Change Time ：</source>
        <translation>换行时间：</translation>
    </message>
    <message>
        <source>Lighting End Time ：</source>
        <translation>点亮结束时间：</translation>
    </message>
</context>
<context>
    <name>ICN1065LDisplayClass</name>
    <message>
        <source>Refresh Rate(Hz) ：</source>
        <translation>刷新率(Hz)：</translation>
    </message>
    <message>
        <source>Grayscale Bits ：</source>
        <translation>灰度位数：</translation>
    </message>
    <message>
        <source>DCLK Freq(MHz) ：</source>
        <translation>DCLK频率(MHz)：</translation>
    </message>
    <message>
        <source>DCLK Phase ：</source>
        <translation>DCLK相位：</translation>
    </message>
    <message>
        <source>GCLK Freq(MHz) ：</source>
        <translation>GCLK频率(MHz)：</translation>
    </message>
    <message>
        <source>GCLK Division ：</source>
        <translation>GCLK分频：</translation>
    </message>
    <message>
        <source>Groups Num ：</source>
        <translation>插帧组数：</translation>
    </message>
    <message>
        <source>Fra-Insert</source>
        <translation>插帧</translation>
    </message>
    <message>
        <source>Refresh Rate ：</source>
        <translation>刷新率：</translation>
    </message>
    <message>
        <source>Customize</source>
        <translation>自定义</translation>
    </message>
    <message>
        <source>Cust-Refresh Rate ：</source>
        <translation>自定义刷新率：</translation>
    </message>
    <message>
        <source>Row Blank Time ：</source>
        <translation>行消隐时间：</translation>
    </message>
    <message>
        <source>Line Change Time ：</source>
        <translation>换行时间：</translation>
    </message>
    <message>
        <source>Lighting End Time ：</source>
        <translation>点亮结束时间：</translation>
    </message>
</context>
<context>
    <name>ICN1065SDisplayClass</name>
    <message>
        <source>Refresh Rate(Hz) ：</source>
        <translation>刷新率(Hz)：</translation>
    </message>
    <message>
        <source>Grayscale Bits ：</source>
        <translation>灰度位数：</translation>
    </message>
    <message>
        <source>DCLK Freq(MHz) ：</source>
        <translation>DCLK频率(MHz)：</translation>
    </message>
    <message>
        <source>DCLK Phase ：</source>
        <translation>DCLK相位：</translation>
    </message>
    <message>
        <source>GCLK Freq(MHz) ：</source>
        <translation>GCLK频率(MHz)：</translation>
    </message>
    <message>
        <source>GCLK Division ：</source>
        <translation>GCLK分频：</translation>
    </message>
    <message>
        <source>Enhancement</source>
        <translation>增强</translation>
    </message>
    <message>
        <source>Refresh Rate ：</source>
        <translation>刷新率：</translation>
    </message>
    <message>
        <source>Customize</source>
        <translation>自定义</translation>
    </message>
    <message>
        <source>Cust-Refresh Rate ：</source>
        <translation>自定义刷新率：</translation>
    </message>
    <message>
        <source>Row Blank Time ：</source>
        <translation>行消隐时间：</translation>
    </message>
    <message>
        <source>Line Change Time ：</source>
        <translation>换行时间：</translation>
    </message>
    <message>
        <source>Lighting End Time ：</source>
        <translation>点亮结束时间：</translation>
    </message>
</context>
<context>
    <name>ICN2053DisplayClass</name>
    <message>
        <source>ICN2053Display</source>
        <translation>ICN2053显示参数</translation>
    </message>
    <message>
        <source>Refresh Rate(Hz) ：</source>
        <translation>刷新率(Hz)：</translation>
    </message>
    <message>
        <source>DCLK Freq(MHz) ：</source>
        <translation>DCLK频率(MHz)：</translation>
    </message>
    <message>
        <source>DCLK Phase ：</source>
        <translation>DCLK相位：</translation>
    </message>
    <message>
        <source>GCLK Freq(MHz) ：</source>
        <translation>GCLK频率(MHz)：</translation>
    </message>
    <message>
        <source>Grayscale Bits ：</source>
        <translation>灰度位数：</translation>
    </message>
    <message>
        <source>Refresh Times ：</source>
        <translation>刷新倍数：</translation>
    </message>
    <message>
        <source>Row Blank Time ：</source>
        <translation>行消隐时间：</translation>
    </message>
    <message>
        <source>Line Change Time ：</source>
        <translation>换行时间：</translation>
    </message>
    <message>
        <source>Lighting End Time ：</source>
        <translation>点亮结束时间：</translation>
    </message>
</context>
<context>
    <name>ICN2065DisplayClass</name>
    <message>
        <source>ICN2065Display</source>
        <translation>ICN2065显示参数</translation>
    </message>
    <message>
        <source>Refresh Rate(Hz) ：</source>
        <translation>刷新率(Hz)：</translation>
    </message>
    <message>
        <source>DCLK Freq(MHz) ：</source>
        <translation>DCLK频率(MHz)：</translation>
    </message>
    <message>
        <source>DCLK Phase ：</source>
        <translation>DCLK相位：</translation>
    </message>
    <message>
        <source>GCLK Freq(MHz) ：</source>
        <translation>GCLK频率(MHz)：</translation>
    </message>
    <message>
        <source>GCLK Division ：</source>
        <translation>GCLK分频：</translation>
    </message>
    <message>
        <source>Grayscale Bits ：</source>
        <translation>灰度位数：</translation>
    </message>
    <message>
        <source>Refresh Times ：</source>
        <translation>刷新倍数：</translation>
    </message>
    <message>
        <source>Row Blank Time ：</source>
        <translation>行消隐时间：</translation>
    </message>
    <message>
        <source>Line Change Time ：</source>
        <translation>换行时间：</translation>
    </message>
    <message>
        <source>Lighting End Time ：</source>
        <translation>点亮结束时间：</translation>
    </message>
</context>
<context>
    <name>ICN2153SDisplayClass</name>
    <message>
        <source>Form</source>
        <translation>窗体</translation>
    </message>
    <message>
        <source>Refresh Rate(Hz) ：</source>
        <translation>刷新率(Hz)：</translation>
    </message>
    <message>
        <source>Grayscale Bits ：</source>
        <translation>灰度位数：</translation>
    </message>
    <message>
        <source>DCLK Freq(MHz) ：</source>
        <translation>DCLK频率(MHz)：</translation>
    </message>
    <message>
        <source>DCLK Phase ：</source>
        <translation>DCLK相位：</translation>
    </message>
    <message>
        <source>GCLK Freq(MHz) ：</source>
        <translation>GCLK频率(MHz)：</translation>
    </message>
    <message>
        <source>GCLK Division ：</source>
        <translation>GCLK分频：</translation>
    </message>
    <message>
        <source>Enhancement</source>
        <translation>增强</translation>
    </message>
    <message>
        <source>Frame Insertion ：</source>
        <translation>插帧：</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>开启</translation>
    </message>
    <message>
        <source>Refresh Rate ：</source>
        <translation>刷新率：</translation>
    </message>
    <message>
        <source>Customize</source>
        <translation>自定义</translation>
    </message>
    <message>
        <source>Cust-Refresh Rate ：</source>
        <translation>自定义刷新率：</translation>
    </message>
    <message>
        <source>Row Blank Time ：</source>
        <translation>行消隐时间：</translation>
    </message>
    <message>
        <source>Line Change Time ：</source>
        <translation>换行时间：</translation>
    </message>
    <message>
        <source>Lighting End Time ：</source>
        <translation>点亮结束时间：</translation>
    </message>
</context>
<context>
    <name>ICN2163DisplayClass</name>
    <message>
        <source>ICN2163Display</source>
        <translation>ICN2163显示参数</translation>
    </message>
    <message>
        <source>Refresh Rate(Hz) ：</source>
        <translation>刷新率(Hz)：</translation>
    </message>
    <message>
        <source>DCLK Freq(MHz) ：</source>
        <translation>DCLK频率(MHz)：</translation>
    </message>
    <message>
        <source>DCLK Phase ：</source>
        <translation>DCLK相位：</translation>
    </message>
    <message>
        <source>GCLK Freq(MHz) ：</source>
        <translation>GCLK频率(MHz)：</translation>
    </message>
    <message>
        <source>Grayscale Bits ：</source>
        <translation>灰度位数：</translation>
    </message>
    <message>
        <source>Row Blank Time ：</source>
        <translation>行消隐时间：</translation>
    </message>
    <message>
        <source>Line Change Time ：</source>
        <translation>换行时间：</translation>
    </message>
    <message>
        <source>Lighting End Time ：</source>
        <translation>点亮结束时间：</translation>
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
        <translation>发送卡：%1
网口：%2
接收卡：%3
宽度：%4
高度：%5</translation>
    </message>
    <message>
        <source>Sending:
Null
Width: %1
Height: %2</source>
        <translation>发送卡：
空
宽度：%1
高度：%2</translation>
    </message>
    <message>
        <source>Sending:
Port:
Receiving:0
Width: %1
Height: %2</source>
        <translation>发送卡：
网口：
接收卡：0
宽度：%1
高度：%2</translation>
    </message>
    <message>
        <source>Standard</source>
        <translation>标准</translation>
    </message>
    <message>
        <source>Complex</source>
        <translation>复杂</translation>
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
        <translation>行数：</translation>
    </message>
    <message>
        <source>Columns：</source>
        <translation>列数：</translation>
    </message>
    <message>
        <source>Sending Card</source>
        <translation>发送卡</translation>
    </message>
    <message>
        <source>Card Number ：</source>
        <translation>卡号：</translation>
    </message>
    <message>
        <source>Port Number ：</source>
        <translation>网口号：</translation>
    </message>
    <message>
        <source>Receiving Card</source>
        <translation>接收卡</translation>
    </message>
    <message>
        <source>Width ：</source>
        <translation>宽度：</translation>
    </message>
    <message>
        <source>As Column</source>
        <translation>按列设置</translation>
    </message>
    <message>
        <source>Height ：</source>
        <translation>高度：</translation>
    </message>
    <message>
        <source>As Row</source>
        <translation>按行设置</translation>
    </message>
    <message>
        <source>Set Blank</source>
        <translation>设为空</translation>
    </message>
    <message>
        <source>Instant Options</source>
        <translation>快捷操作</translation>
    </message>
    <message>
        <source>Hide Lines</source>
        <translation>隐藏连线</translation>
    </message>
    <message>
        <source>Reset All</source>
        <translation>全部重置</translation>
    </message>
    <message>
        <source>Quick Connect ：</source>
        <translation>快速连线：</translation>
    </message>
    <message>
        <source>Tips</source>
        <translation>提示</translation>
    </message>
    <message>
        <source>A port chain holds at most 256 receiving cards.</source>
        <translation>一个网口最多带载256张接收卡。</translation>
    </message>
    <message>
        <source>The function is not yet open!</source>
        <translation>该功能暂未开放！</translation>
    </message>
</context>
<context>
    <name>IrregularBoxDialog</name>
    <message>
        <source>The stored layout has more data groups than a cabinet holds (128); only the first 128 are shown.</source>
        <translation>保存的布局中数据组数超出箱体上限（128），仅显示前128个。</translation>
    </message>
    <message>
        <source>Please create a list of data groups and try again!</source>
        <translation>请先创建数据组列表后重试！</translation>
    </message>
    <message>
        <source>Please select a cell first and try again!</source>
        <translation>请先选择一个单元格后重试！</translation>
    </message>
    <message>
        <source>A cabinet holds at most 128 data groups; reduce the rows or columns and try again!</source>
        <translation>一个箱体最多128个数据组，请减少行数或列数后重试！</translation>
    </message>
    <message>
        <source>Every data group needs an ID from 0 to 127. Please correct it and try again!</source>
        <translation>每个数据组都需要0到127之间的ID，请修改后重试！</translation>
    </message>
    <message>
        <source>The group ID cannot be duplicated. Please correct it and try again!</source>
        <translation>数据组ID不能重复，请修改后重试！</translation>
    </message>
    <message>
        <source>Question</source>
        <translation>询问</translation>
    </message>
    <message>
        <source>There are gaps or overlaps between the ports, are you sure you want to save this configuration?</source>
        <translation>数据组之间存在空隙或重叠，确定要保存此配置吗？</translation>
    </message>
    <message>
        <source>Tips</source>
        <translation>提示</translation>
    </message>
    <message>
        <source>A data group can start at most 32767 pixels from the cabinet&apos;s corner. Please reduce the widths or heights and try again!</source>
        <translation>数据组的起点距箱体左上角最多32767像素，请减小宽度或高度后重试！</translation>
    </message>
</context>
<context>
    <name>IrregularBoxDialogClass</name>
    <message>
        <source>Construct Cabinet</source>
        <translation>构建箱体</translation>
    </message>
    <message>
        <source>IrregularBoxDialog</source>
        <translation>构建箱体</translation>
    </message>
    <message>
        <source>Data Group Num</source>
        <translation>数据组数量</translation>
    </message>
    <message>
        <source>Rows ：</source>
        <translation>行数：</translation>
    </message>
    <message>
        <source>Columns ：</source>
        <translation>列数：</translation>
    </message>
    <message>
        <source>Auto ID A</source>
        <translation>自动编号A</translation>
    </message>
    <message>
        <source>Auto ID B</source>
        <translation>自动编号B</translation>
    </message>
    <message>
        <source>Data Group Infos</source>
        <translation>数据组信息</translation>
    </message>
    <message>
        <source>ID ：</source>
        <translation>ID：</translation>
    </message>
    <message>
        <source>X ：</source>
        <translation>X：</translation>
    </message>
    <message>
        <source>Y ：</source>
        <translation>Y：</translation>
    </message>
    <message>
        <source>Width ：</source>
        <translation>宽度：</translation>
    </message>
    <message>
        <source>Height ：</source>
        <translation>高度：</translation>
    </message>
    <message>
        <source>As Column</source>
        <translation>按列设置</translation>
    </message>
    <message>
        <source>As Row</source>
        <translation>按行设置</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>确定</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
</context>
<context>
    <name>IrregularScreen</name>
    <message>
        <source>Sending</source>
        <translation>发送卡</translation>
    </message>
    <message>
        <source>Port</source>
        <translation>网口</translation>
    </message>
    <message>
        <source>Receiving</source>
        <translation>接收卡</translation>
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
        <translation>宽度</translation>
    </message>
    <message>
        <source>Height</source>
        <translation>高度</translation>
    </message>
    <message>
        <source>Question</source>
        <translation>询问</translation>
    </message>
    <message>
        <source>Tips</source>
        <translation>提示</translation>
    </message>
    <message>
        <source>The list is full (256 cards).</source>
        <translation>列表已满（256张接收卡）。</translation>
    </message>
    <message>
        <source>Create New Card</source>
        <translation>新建接收卡</translation>
    </message>
    <message>
        <source>Edit Card Infos</source>
        <translation>编辑接收卡信息</translation>
    </message>
    <message>
        <source>There is no receiving card in the list, so it cannot be edited!</source>
        <translation>列表中没有接收卡，无法编辑！</translation>
    </message>
    <message>
        <source>Please select the receiving card that needs to be edited first!</source>
        <translation>请先选择需要编辑的接收卡！</translation>
    </message>
    <message>
        <source>There is no receiving card in the list anymore!</source>
        <translation>列表中已没有接收卡！</translation>
    </message>
    <message>
        <source>Please select the receiving card that needs to be deleted first!</source>
        <translation>请先选择需要删除的接收卡！</translation>
    </message>
    <message>
        <source>Are you sure you want to delete the current row in the list?</source>
        <translation>确定要删除列表中的当前行吗？</translation>
    </message>
    <message>
        <source>Are you sure you want to clear all data in the list?</source>
        <translation>确定要清空列表中的所有数据吗？</translation>
    </message>
</context>
<context>
    <name>IrregularScreenClass</name>
    <message>
        <source>IrregularScreen</source>
        <translation>异形屏</translation>
    </message>
    <message>
        <source>Standard</source>
        <translation>标准</translation>
    </message>
    <message>
        <source>Complex</source>
        <translation>复杂</translation>
    </message>
    <message>
        <source>Scale ：</source>
        <translation>缩放：</translation>
    </message>
    <message>
        <source>Hide Lines</source>
        <translation>隐藏连线</translation>
    </message>
    <message>
        <source>Receiving Card</source>
        <translation>接收卡</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>清空</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>编辑</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>删除</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>添加</translation>
    </message>
</context>
<context>
    <name>LightnessSettingDialog</name>
    <message>
        <source>LightnessSettingDialog</source>
        <translation>屏幕亮度设置</translation>
    </message>
    <message>
        <source>Screen Brightness Settings</source>
        <translation>屏幕亮度设置</translation>
    </message>
    <message>
        <source>Brightness ：</source>
        <translation>亮度：</translation>
    </message>
    <message>
        <source>Constrast Ratio ：</source>
        <translation>对比度：</translation>
    </message>
    <message>
        <source>Color Temperature ：</source>
        <translation>色温：</translation>
    </message>
    <message>
        <source>Gamma Value ：</source>
        <translation>伽马值：</translation>
    </message>
    <message>
        <source>Warm Tone</source>
        <translation>暖色调</translation>
    </message>
    <message>
        <source>Cool Tone</source>
        <translation>冷色调</translation>
    </message>
    <message>
        <source>Customize</source>
        <translation>自定义</translation>
    </message>
    <message>
        <source>Save To Hardware</source>
        <translation>保存到接收卡</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>关闭</translation>
    </message>
    <message>
        <source>Question</source>
        <translation>询问</translation>
    </message>
    <message>
        <source>Are you sure you want to save parameters to hardware?</source>
        <translation>确定要把参数保存到接收卡吗？</translation>
    </message>
    <message>
        <source>Parameters sent successfully!</source>
        <translation>参数发送成功！</translation>
    </message>
    <message>
        <source>Parameters sending failed!
Error : </source>
        <translation>参数发送失败！
错误：</translation>
    </message>
</context>
<context>
    <name>MBI5253DisplayClass</name>
    <message>
        <source>MBI5253Display</source>
        <translation>MBI5253显示参数</translation>
    </message>
    <message>
        <source>Refresh Rate(Hz) ：</source>
        <translation>刷新率(Hz)：</translation>
    </message>
    <message>
        <source>DCLK Freq(MHz) ：</source>
        <translation>DCLK频率(MHz)：</translation>
    </message>
    <message>
        <source>DCLK Phase ：</source>
        <translation>DCLK相位：</translation>
    </message>
    <message>
        <source>GCLK Freq(MHz) ：</source>
        <translation>GCLK频率(MHz)：</translation>
    </message>
    <message>
        <source>GCLK Mult-Frequency</source>
        <translation>GCLK倍频</translation>
    </message>
    <message>
        <source>Grayscale Bits ：</source>
        <translation>灰度位数：</translation>
    </message>
    <message>
        <source>Refresh Times ：</source>
        <translation>刷新倍数：</translation>
    </message>
    <message>
        <source>Row Blank Time ：</source>
        <translation>行消隐时间：</translation>
    </message>
    <message>
        <source>Line Change Time ：</source>
        <translation>换行时间：</translation>
    </message>
    <message>
        <source>Lighting End Time ：</source>
        <translation>点亮结束时间：</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>Version: %1</source>
        <translation>版本：%1</translation>
    </message>
    <message>
        <source>Work Mode: %1    Comm Mode:%2    %3</source>
        <translation>工作模式：%1    通信方式：%2    %3</translation>
    </message>
    <message>
        <source>MainWindow</source>
        <translation>Pivora</translation>
    </message>
    <message>
        <source>Receive Config</source>
        <translation>接收卡配置</translation>
    </message>
    <message>
        <source>Screen Create</source>
        <translation>显示屏配置</translation>
    </message>
    <message>
        <source>Device Infos</source>
        <translation>设备信息</translation>
    </message>
    <message>
        <source>Monitoring</source>
        <translation>监控</translation>
    </message>
    <message>
        <source>Multi-Func Card</source>
        <translation>多功能卡</translation>
    </message>
    <message>
        <source>Android</source>
        <translation>安卓</translation>
    </message>
    <message>
        <source>IOS</source>
        <translation>IOS</translation>
    </message>
    <message>
        <source>Scan QR code to download app and publish programs after module is configured.</source>
        <translation>模组配置完成后，扫描二维码下载App并发布节目。</translation>
    </message>
    <message>
        <source>Screen Test</source>
        <translation>显示屏测试</translation>
    </message>
    <message>
        <source>System Settings</source>
        <translation>系统设置</translation>
    </message>
    <message>
        <source>No device Found!</source>
        <translation>未找到设备！</translation>
    </message>
    <message>
        <source>Reconnect</source>
        <translation>重新连接</translation>
    </message>
    <message>
        <source>No device found!</source>
        <translation>未找到设备！</translation>
    </message>
    <message>
        <source>Device connected</source>
        <translation>设备已连接</translation>
    </message>
    <message>
        <source>Work Mode:RGB24   Comm Mode:Ethernet   Current IP:%1   Serial Num:%2</source>
        <translation>工作模式：RGB24   通信方式：以太网   当前IP：%1   序列号：%2</translation>
    </message>
    <message>
        <source>Serial Port</source>
        <translation>串口</translation>
    </message>
    <message>
        <source>Ethernet</source>
        <translation>以太网</translation>
    </message>
    <message>
        <source>IP: %1  Port: %2</source>
        <translation>IP：%1  端口：%2</translation>
    </message>
    <message>
        <source>Device disconnected!</source>
        <translation>设备已断开！</translation>
    </message>
    <message>
        <source>Not set</source>
        <translation>未设置</translation>
    </message>
    <message>
        <source>Add your device under &quot;Device Infos&quot;, in the list &quot;Devices to Search&quot;.</source>
        <translation>请在“设备信息”页的“待搜索设备”列表中添加设备。</translation>
    </message>
    <message>
        <source>Choose how the device is connected in &quot;System Settings&quot;, then press &quot;Reconnect&quot;.</source>
        <translation>请在“系统设置”中选择设备的连接方式，然后点击“重新连接”。</translation>
    </message>
</context>
<context>
    <name>MonitorInfoPage</name>
    <message>
        <source>MonitorInfoPage</source>
        <translation>监控信息</translation>
    </message>
</context>
<context>
    <name>MoreSettingsDialog</name>
    <message>
        <source>Warning</source>
        <translation>警告</translation>
    </message>
    <message>
        <source>The password is incorrect!</source>
        <translation>密码错误！</translation>
    </message>
    <message>
        <source>MoreSettingDialog</source>
        <translation>附加功能</translation>
    </message>
    <message>
        <source>Additonal Function</source>
        <translation>附加功能</translation>
    </message>
    <message>
        <source>No Signal Display ：</source>
        <translation>无信号显示：</translation>
    </message>
    <message>
        <source>Fade In Starting ：</source>
        <translation>开机渐亮：</translation>
    </message>
    <message>
        <source>DCLK Duty Cycle ：</source>
        <translation>DCLK占空比：</translation>
    </message>
    <message>
        <source>Second Clock Phase ：</source>
        <translation>第二时钟相位：</translation>
    </message>
    <message>
        <source>Data Groups ：</source>
        <translation>数据组数：</translation>
    </message>
    <message>
        <source>Video Source Frame Rate(Hz) ：</source>
        <translation>视频源帧率(Hz)：</translation>
    </message>
    <message>
        <source>Image Rotation ：</source>
        <translation>图像旋转：</translation>
    </message>
    <message>
        <source>Frame Gap Time(us) ：</source>
        <translation>帧间隔时间(us)：</translation>
    </message>
    <message>
        <source>Correction By Point ：</source>
        <translation>逐点校正：</translation>
    </message>
    <message>
        <source>Short Edge Position ：</source>
        <translation>短边位置：</translation>
    </message>
    <message>
        <source>Front Points Lighting Order</source>
        <translation>前点点亮顺序</translation>
    </message>
    <message>
        <source>Second Clock Enabled</source>
        <translation>启用第二时钟</translation>
    </message>
    <message>
        <source>Last Frame</source>
        <translation>最后一帧</translation>
    </message>
    <message>
        <source>Blank Screen</source>
        <translation>黑屏</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>关闭</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>开启</translation>
    </message>
    <message>
        <source>0 Degree</source>
        <translation>0度</translation>
    </message>
    <message>
        <source>90 Degrees</source>
        <translation>90度</translation>
    </message>
    <message>
        <source>180 Degrees</source>
        <translation>180度</translation>
    </message>
    <message>
        <source>270 Degrees</source>
        <translation>270度</translation>
    </message>
    <message>
        <source>No Correction</source>
        <translation>不校正</translation>
    </message>
    <message>
        <source>Brightness</source>
        <translation>亮度</translation>
    </message>
    <message>
        <source>Chroma</source>
        <translation>色度</translation>
    </message>
    <message>
        <source>Left</source>
        <translation>左侧</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>右侧</translation>
    </message>
    <message>
        <source>Advanced...</source>
        <translation>高级...</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>确定</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
</context>
<context>
    <name>MosQueryDialog</name>
    <message>
        <source>Decoding Chip Select</source>
        <translation>译码芯片选择</translation>
    </message>
    <message>
        <source>Others</source>
        <translation>其他</translation>
    </message>
    <message>
        <source>ICN Series</source>
        <translation>ICN系列</translation>
    </message>
    <message>
        <source>SM Series</source>
        <translation>SM系列</translation>
    </message>
    <message>
        <source>DB Series</source>
        <translation>DB系列</translation>
    </message>
    <message>
        <source>DP Series</source>
        <translation>DP系列</translation>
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
        <translation>译码芯片选择</translation>
    </message>
    <message>
        <source>Query ：</source>
        <translation>查询：</translation>
    </message>
    <message>
        <source>Please select the desired chip type first!</source>
        <translation>请先选择所需的芯片型号！</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>确定</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
</context>
<context>
    <name>MultifunctionPage</name>
    <message>
        <source>MultifunctionpPage</source>
        <translation>多功能卡</translation>
    </message>
</context>
<context>
    <name>PartnerDeviceListEditor</name>
    <message>
        <source>Devices to Search</source>
        <translation>待搜索设备</translation>
    </message>
    <message>
        <source>Only the devices listed here are searched, each on its own port (6000 unless given). A device without a serial number is shown under its IP address.</source>
        <translation>只搜索此处列出的设备，每台设备使用各自的端口（未填写时为6000）。没有序列号的设备以其IP地址显示。</translation>
    </message>
    <message>
        <source>IP Address</source>
        <translation>IP地址</translation>
    </message>
    <message>
        <source>Serial Num</source>
        <translation>序列号</translation>
    </message>
    <message>
        <source>Port</source>
        <translation>端口</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>添加</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>移除</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>保存</translation>
    </message>
    <message>
        <source>Row %1: the IP address must be four numbers from 0 to 255 separated by dots.</source>
        <translation>第%1行：IP地址必须是以点分隔的四个0到255之间的数字。</translation>
    </message>
    <message>
        <source>Row %1: the port must be a whole number from 1 to 65535.</source>
        <translation>第%1行：端口必须是1到65535之间的整数。</translation>
    </message>
    <message>
        <source>Row %1: the serial number may hold at most 20 Latin-1 characters.</source>
        <translation>第%1行：序列号最多只能包含20个西文字符。</translation>
    </message>
    <message>
        <source>Tips</source>
        <translation>提示</translation>
    </message>
    <message numerus="yes">
        <source>The list is saved; the next search tries these %1 devices.</source>
        <translation>
            <numerusform>列表已保存，下次搜索将查找这%1台设备。</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>The next search tries these %1 devices, but the list could not be written to &quot;%2&quot;.</source>
        <translation>
            <numerusform>下次搜索将尝试这 %1 台设备，但列表无法写入“%2”。</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>PasswordDialog</name>
    <message>
        <source>PasswordDialog</source>
        <translation>密码输入</translation>
    </message>
    <message>
        <source>Password Input</source>
        <translation>密码输入</translation>
    </message>
    <message>
        <source>Password ：</source>
        <translation>密码：</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>确定</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
</context>
<context>
    <name>PlaceholderChipPanel</name>
    <message>
        <source>The parameter panel of this driver chip (%1) is not available in this build.</source>
        <translation>此版本不提供该驱动芯片(%1)的参数面板。</translation>
    </message>
</context>
<context>
    <name>PortExchangeDialog</name>
    <message>
        <source>Tips</source>
        <translation>提示</translation>
    </message>
    <message>
        <source>The data groups of this cabinet cannot be exchanged: check the cabinet size, split style and module size (at most 101 data groups).</source>
        <translation>此箱体的数据组无法交换：请检查箱体尺寸、拆分方式和模组尺寸（最多101个数据组）。</translation>
    </message>
    <message>
        <source>The test pattern window could not be created!</source>
        <translation>无法创建测试画面窗口！</translation>
    </message>
    <message>
        <source>Please click on cell in the list above according to the position displayed in white on the screen.</source>
        <translation>请按显示屏上白色显示的位置，点击上方列表中对应的单元格。</translation>
    </message>
    <message>
        <source>Please fill in cell of the list above with number displayed on the screen.</source>
        <translation>请在上方列表的单元格中填入显示屏上显示的编号。</translation>
    </message>
    <message>
        <source>Null Ports Count : %1</source>
        <translation>空数据组数：%1</translation>
    </message>
    <message>
        <source>Port numbers must be whole numbers from 1 to %1!</source>
        <translation>数据组编号必须是1到%1之间的整数！</translation>
    </message>
    <message>
        <source>Question</source>
        <translation>询问</translation>
    </message>
    <message>
        <source>The port list is empty or there are duplicate IDs. Do you want to continue the operation?</source>
        <translation>数据组列表为空或存在重复编号，是否继续操作？</translation>
    </message>
    <message>
        <source>The display is correct?</source>
        <translation>显示是否正确？</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>错误</translation>
    </message>
    <message>
        <source>Parameters sending failed!
Error : </source>
        <translation>参数发送失败！
错误：</translation>
    </message>
    <message>
        <source>PortExchangeDialog</source>
        <translation>数据组交换</translation>
    </message>
    <message>
        <source>Data Group Exchange</source>
        <translation>数据组交换</translation>
    </message>
    <message>
        <source>Manual</source>
        <translation>手动</translation>
    </message>
    <message>
        <source>Auto</source>
        <translation>自动</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>重置</translation>
    </message>
    <message>
        <source>NULL</source>
        <translation>空</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>撤销</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>应用</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
</context>
<context>
    <name>ProcessRing</name>
    <message>
        <source>Working</source>
        <translation>正在处理</translation>
    </message>
</context>
<context>
    <name>QEL7720_AdvancedSettings</name>
    <message>
        <source>QEL7720 Advanced Settings</source>
        <translation>QEL7720高级设置</translation>
    </message>
    <message>
        <source>Tips</source>
        <translation>提示</translation>
    </message>
    <message>
        <source>The flash data is empty!!</source>
        <translation>Flash数据为空！！</translation>
    </message>
    <message>
        <source>Parameters read successfully!</source>
        <translation>参数读取成功！</translation>
    </message>
    <message>
        <source>The DVDD code %1 has no voltage; the DVDD selection was kept.</source>
        <translation>DVDD代码%1没有对应的电压，DVDD的选择保持不变。</translation>
    </message>
</context>
<context>
    <name>QEL7720_AdvancedSettingsClass</name>
    <message>
        <source>QEL7720_AdvancedSettings</source>
        <translation>QEL7720高级设置</translation>
    </message>
    <message>
        <source>Trans：</source>
        <translation>发送卡：</translation>
    </message>
    <message>
        <source>Netport：</source>
        <translation>网口：</translation>
    </message>
    <message>
        <source>Rev ID：</source>
        <translation>接收卡ID：</translation>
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
        <translation>默认</translation>
    </message>
    <message>
        <source>Readback</source>
        <translation>回读</translation>
    </message>
    <message>
        <source>Write</source>
        <translation>写入</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>关闭</translation>
    </message>
</context>
<context>
    <name>QEL7720_UpdateFlash</name>
    <message>
        <source>QEL7720 Flash Update</source>
        <translation>QEL7720 Flash更新</translation>
    </message>
    <message>
        <source>Open File</source>
        <translation>打开文件</translation>
    </message>
    <message>
        <source>Tips</source>
        <translation>提示</translation>
    </message>
    <message>
        <source>Failed to open the file!</source>
        <translation>打开文件失败！</translation>
    </message>
    <message>
        <source>Failed to read the file!</source>
        <translation>读取文件失败！</translation>
    </message>
    <message>
        <source>Please load file first!</source>
        <translation>请先加载文件！</translation>
    </message>
    <message>
        <source>data(*.bin)|*.bin</source>
        <translation>数据(*.bin)|*.bin</translation>
    </message>
</context>
<context>
    <name>QEL7720_UpdateFlashClass</name>
    <message>
        <source>QEL7720_UpdateFlash</source>
        <translation>QEL7720 Flash更新</translation>
    </message>
    <message>
        <source>Trans：</source>
        <translation>发送卡：</translation>
    </message>
    <message>
        <source>Netport：</source>
        <translation>网口：</translation>
    </message>
    <message>
        <source>Rev ID：</source>
        <translation>接收卡ID：</translation>
    </message>
    <message>
        <source>File Path：</source>
        <translation>文件路径：</translation>
    </message>
    <message>
        <source>Write</source>
        <translation>写入</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>关闭</translation>
    </message>
</context>
<context>
    <name>QelMessageBox</name>
    <message>
        <source>QelMessageBox</source>
        <translation>消息提示</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>确定</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>是</translation>
    </message>
    <message>
        <source>No</source>
        <translation>否</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
</context>
<context>
    <name>RGBExchangeDialog</name>
    <message>
        <source>Tips</source>
        <translation>提示</translation>
    </message>
    <message>
        <source>There is no screen to send the colour order to; it is kept and goes out with the next Send.</source>
        <translation>没有可接收颜色顺序的显示屏；设置已保留，将在下次发送时一并发送。</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>错误</translation>
    </message>
    <message>
        <source>Parameters sending failed!
Error : </source>
        <translation>参数发送失败！
错误：</translation>
    </message>
    <message>
        <source>Parameters sent successfully!</source>
        <translation>参数发送成功！</translation>
    </message>
    <message>
        <source>RGBExchangeDialog</source>
        <translation>RGB交换</translation>
    </message>
    <message>
        <source>RGB Order Swap</source>
        <translation>RGB顺序交换</translation>
    </message>
    <message>
        <source>Channel 1 ：</source>
        <translation>通道1：</translation>
    </message>
    <message>
        <source>Channel 2 ：</source>
        <translation>通道2：</translation>
    </message>
    <message>
        <source>Channel 3 ：</source>
        <translation>通道3：</translation>
    </message>
    <message>
        <source>Red</source>
        <translation>红</translation>
    </message>
    <message>
        <source>Green</source>
        <translation>绿</translation>
    </message>
    <message>
        <source>Blue</source>
        <translation>蓝</translation>
    </message>
    <message>
        <source>Send</source>
        <translation>发送</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>关闭</translation>
    </message>
</context>
<context>
    <name>RT5965_5966DisplayClass</name>
    <message>
        <source>RT5965_5966Display</source>
        <translation>RT5965_5966显示参数</translation>
    </message>
    <message>
        <source>Refresh Rate(Hz) ：</source>
        <translation>刷新率(Hz)：</translation>
    </message>
    <message>
        <source>DCLK Freq(MHz) ：</source>
        <translation>DCLK频率(MHz)：</translation>
    </message>
    <message>
        <source>DCLK Phase ：</source>
        <translation>DCLK相位：</translation>
    </message>
    <message>
        <source>GCLK Freq(MHz) ：</source>
        <translation>GCLK频率(MHz)：</translation>
    </message>
    <message>
        <source>Super Grayscale Mode</source>
        <translation>超级灰度模式</translation>
    </message>
    <message>
        <source>Grayscale Bits ：</source>
        <translation>灰度位数：</translation>
    </message>
    <message>
        <source>Refresh Times ：</source>
        <translation>刷新倍数：</translation>
    </message>
    <message>
        <source>Row Blank Time ：</source>
        <translation>行消隐时间：</translation>
    </message>
    <message>
        <source>Line Change Time ：</source>
        <translation>换行时间：</translation>
    </message>
    <message>
        <source>Lighting End Time ：</source>
        <translation>点亮结束时间：</translation>
    </message>
</context>
<context>
    <name>ReadCardDialog</name>
    <message>
        <source>ReadCardDialog</source>
        <translation>回读接收卡</translation>
    </message>
    <message>
        <source>Read From Receiving Card</source>
        <translation>从接收卡回读</translation>
    </message>
    <message>
        <source>Sending Card ：</source>
        <translation>发送卡：</translation>
    </message>
    <message>
        <source>Sending Port ：</source>
        <translation>网口：</translation>
    </message>
    <message>
        <source>Receiving Card ：</source>
        <translation>接收卡：</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>确定</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
</context>
<context>
    <name>ReceiverConfigPage</name>
    <message>
        <source>No Split</source>
        <translation>不拆分</translation>
    </message>
    <message>
        <source>2 Split</source>
        <translation>2拆分</translation>
    </message>
    <message>
        <source>3 Split</source>
        <translation>3拆分</translation>
    </message>
    <message>
        <source>4 Split</source>
        <translation>4拆分</translation>
    </message>
    <message>
        <source>5 Split</source>
        <translation>5拆分</translation>
    </message>
    <message>
        <source>6 Split</source>
        <translation>6拆分</translation>
    </message>
    <message>
        <source>7 Split</source>
        <translation>7拆分</translation>
    </message>
    <message>
        <source>8 Split</source>
        <translation>8拆分</translation>
    </message>
    <message>
        <source>Left To Right</source>
        <translation>从左到右</translation>
    </message>
    <message>
        <source>Right To Left</source>
        <translation>从右到左</translation>
    </message>
    <message>
        <source>Top To Bottom</source>
        <translation>从上到下</translation>
    </message>
    <message>
        <source>Bottom To Top</source>
        <translation>从下到上</translation>
    </message>
    <message>
        <source>File Path</source>
        <translation>文件路径</translation>
    </message>
    <message>
        <source>Signal Swap</source>
        <translation>信号交换</translation>
    </message>
    <message>
        <source>Additonal Fun</source>
        <translation>附加功能</translation>
    </message>
    <message>
        <source>Driver Parameters</source>
        <translation>驱动参数</translation>
    </message>
    <message>
        <source>Decoding Parameters</source>
        <translation>译码参数</translation>
    </message>
    <message>
        <source>Tips</source>
        <translation>提示</translation>
    </message>
    <message>
        <source>The cabinet size %1 x %2 in the loaded parameters is outside what the page accepts; it is shown as %3 x %4 and will be sent as shown.</source>
        <translation>载入参数中的箱体尺寸%1 x %2超出本页可接受的范围，现显示为%3 x %4，并将按显示的尺寸发送。</translation>
    </message>
    <message>
        <source>Loading size exceeds the limit, please modify before proceeding!</source>
        <translation>带载尺寸超出上限，请修改后再继续！</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>错误</translation>
    </message>
    <message>
        <source>Parameters sending failed!
Error: </source>
        <translation>参数发送失败！
错误：</translation>
    </message>
    <message>
        <source>Question</source>
        <translation>询问</translation>
    </message>
    <message>
        <source>Do you really want to save the configurations into flash?</source>
        <translation>确定要将配置固化到接收卡吗？</translation>
    </message>
    <message>
        <source>Parameters saving failed!
Error: </source>
        <translation>参数固化失败！
错误：</translation>
    </message>
    <message>
        <source>Parameters saved successfully!</source>
        <translation>参数固化成功！</translation>
    </message>
    <message>
        <source>Reading failed, please check if the serial number input or device connection is normal!
Error : </source>
        <translation>回读失败，请检查输入的编号或设备连接是否正常！
错误：</translation>
    </message>
    <message>
        <source>Readed successfully, datas has been reloaded!</source>
        <translation>回读成功，数据已重新载入！</translation>
    </message>
    <message>
        <source>Load configuration</source>
        <translation>载入配置</translation>
    </message>
    <message>
        <source>config(*.disp)|*.disp</source>
        <translation>配置文件(*.disp)|*.disp</translation>
    </message>
    <message>
        <source>Loading failed, please check if the specified file is working properly!</source>
        <translation>载入失败，请检查指定的文件是否正常！</translation>
    </message>
    <message>
        <source>Loaded successfully!</source>
        <translation>载入成功！</translation>
    </message>
    <message>
        <source>Save configuration</source>
        <translation>保存配置</translation>
    </message>
    <message>
        <source>File saving failed, please check if the specified path is functioning properly!</source>
        <translation>文件保存失败，请检查指定的路径是否正常！</translation>
    </message>
    <message>
        <source>File saved successfully!</source>
        <translation>文件保存成功！</translation>
    </message>
    <message>
        <source>File does not exist, the record will be removed soon!</source>
        <translation>文件不存在，该记录将被移除！</translation>
    </message>
    <message>
        <source>File loading failed, please check if the specified file is working properly!</source>
        <translation>文件载入失败，请检查指定的文件是否正常！</translation>
    </message>
    <message>
        <source>File loaded successfully!</source>
        <translation>文件载入成功！</translation>
    </message>
    <message>
        <source>Export to USB drive</source>
        <translation>导出到U盘</translation>
    </message>
    <message>
        <source>Config(*.bin)|*.bin</source>
        <translation>配置文件(*.bin)|*.bin</translation>
    </message>
    <message>
        <source>File open failed!</source>
        <translation>文件打开失败！</translation>
    </message>
    <message>
        <source>Export failed!
Error: </source>
        <translation>导出失败！
错误：</translation>
    </message>
    <message>
        <source>Export completed!</source>
        <translation>导出完成！</translation>
    </message>
    <message>
        <source>Current width exceeds the loading limit!</source>
        <translation>当前宽度超出带载上限！</translation>
    </message>
    <message>
        <source>Current split num is invalid!</source>
        <translation>当前拆分数无效！</translation>
    </message>
    <message>
        <source>Module width is 0, please check the module information!</source>
        <translation>模组宽度为0，请检查模组信息！</translation>
    </message>
    <message>
        <source>Current width is not an integer multiple of split num!</source>
        <translation>当前宽度不是拆分数的整数倍！</translation>
    </message>
    <message>
        <source>Current width is not an integer multiple of module width!</source>
        <translation>当前宽度不是模组宽度的整数倍！</translation>
    </message>
    <message>
        <source>Current width complies with setting rules!</source>
        <translation>当前宽度符合设置规则！</translation>
    </message>
    <message>
        <source>Current height exceeds the loading limit!</source>
        <translation>当前高度超出带载上限！</translation>
    </message>
    <message>
        <source>Module height is 0, please check the module information!</source>
        <translation>模组高度为0，请检查模组信息！</translation>
    </message>
    <message>
        <source>Current height is not an integer multiple of module height!</source>
        <translation>当前高度不是模组高度的整数倍！</translation>
    </message>
    <message>
        <source>Current height complies with setting rules!</source>
        <translation>当前高度符合设置规则！</translation>
    </message>
    <message>
        <source>Parallel</source>
        <translation>并行</translation>
    </message>
    <message>
        <source>R-Z Code</source>
        <translation>归零码</translation>
    </message>
    <message>
        <source>3 color 16 dot serial</source>
        <translation>三色16点串行</translation>
    </message>
    <message>
        <source>3 color 12 dot serial</source>
        <translation>三色12点串行</translation>
    </message>
    <message>
        <source>3 color 8 dot serial</source>
        <translation>三色8点串行</translation>
    </message>
    <message>
        <source>3 color 4 dot serial</source>
        <translation>三色4点串行</translation>
    </message>
    <message>
        <source>3 color 2 dot serial</source>
        <translation>三色2点串行</translation>
    </message>
    <message>
        <source>3 color 1 dot serial</source>
        <translation>三色1点串行</translation>
    </message>
    <message>
        <source>Static</source>
        <translation>静态</translation>
    </message>
    <message>
        <source>%1 Scan</source>
        <translation>%1扫</translation>
    </message>
    <message>
        <source>%1 * %2</source>
        <translation>%1 * %2</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>是</translation>
    </message>
    <message>
        <source>No</source>
        <translation>否</translation>
    </message>
</context>
<context>
    <name>ReceiverConfigPageClass</name>
    <message>
        <source>ReceiverConfigPage</source>
        <translation>接收卡配置</translation>
    </message>
    <message>
        <source>Cabinet Information</source>
        <translation>箱体信息</translation>
    </message>
    <message>
        <source>Group Swap</source>
        <translation>数据组交换</translation>
    </message>
    <message>
        <source>Regular</source>
        <translation>常规箱体</translation>
    </message>
    <message>
        <source>Width(pix)：</source>
        <translation>宽度(像素)：</translation>
    </message>
    <message>
        <source>&lt;=</source>
        <translation>&lt;=</translation>
    </message>
    <message>
        <source>Height(pix)：</source>
        <translation>高度(像素)：</translation>
    </message>
    <message>
        <source>Split Style：</source>
        <translation>拆分方式：</translation>
    </message>
    <message>
        <source>Cascade：</source>
        <translation>级联方向：</translation>
    </message>
    <message>
        <source>Irregular</source>
        <translation>异形箱体</translation>
    </message>
    <message>
        <source>Group Num：</source>
        <translation>数据组数：</translation>
    </message>
    <message>
        <source>Construct</source>
        <translation>构建</translation>
    </message>
    <message>
        <source>Performance Settings</source>
        <translation>性能设置</translation>
    </message>
    <message>
        <source>More Settings</source>
        <translation>更多设置</translation>
    </message>
    <message>
        <source>Brightness Percent ：</source>
        <translation>亮度百分比：</translation>
    </message>
    <message>
        <source>%</source>
        <translation>%</translation>
    </message>
    <message>
        <source>Minimum OE ：</source>
        <translation>最小OE：</translation>
    </message>
    <message>
        <source>ns</source>
        <translation>ns</translation>
    </message>
    <message>
        <source>Module Information</source>
        <translation>模组信息</translation>
    </message>
    <message>
        <source>Module Type ：</source>
        <translation>模组类型：</translation>
    </message>
    <message>
        <source>Driver Chip ：</source>
        <translation>驱动芯片：</translation>
    </message>
    <message>
        <source>Driver Class ：</source>
        <translation>芯片类别：</translation>
    </message>
    <message>
        <source>Decoding ：</source>
        <translation>译码芯片：</translation>
    </message>
    <message>
        <source>Scan Mode ：</source>
        <translation>扫描方式：</translation>
    </message>
    <message>
        <source>Module Size ：</source>
        <translation>模组尺寸：</translation>
    </message>
    <message>
        <source>Breaks ：</source>
        <translation>打折数：</translation>
    </message>
    <message>
        <source>Double-Clock ：</source>
        <translation>双时钟：</translation>
    </message>
    <message>
        <source>Exist Null ：</source>
        <translation>存在空点：</translation>
    </message>
    <message>
        <source>Details</source>
        <translation>详情</translation>
    </message>
    <message>
        <source>RGB Swap</source>
        <translation>RGB交换</translation>
    </message>
    <message>
        <source>History Files</source>
        <translation>历史文件</translation>
    </message>
    <message>
        <source>*</source>
        <translation>*</translation>
    </message>
    <message>
        <source>Double click to load file content.</source>
        <translation>双击载入文件内容。</translation>
    </message>
    <message>
        <source>Smart Settings</source>
        <translation>智能设置</translation>
    </message>
    <message>
        <source>Send Config</source>
        <translation>发送配置</translation>
    </message>
    <message>
        <source>Synchronization</source>
        <translation>同步</translation>
    </message>
    <message>
        <source>Load</source>
        <translation>载入</translation>
    </message>
    <message>
        <source>Load File</source>
        <translation>载入文件</translation>
    </message>
    <message>
        <source>Save File</source>
        <translation>保存文件</translation>
    </message>
    <message>
        <source>Save U-Disk</source>
        <translation>保存到U盘</translation>
    </message>
    <message>
        <source>Read Back</source>
        <translation>回读</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>固化</translation>
    </message>
    <message>
        <source>Send</source>
        <translation>发送</translation>
    </message>
</context>
<context>
    <name>RevParamConfTypeDialog</name>
    <message>
        <source>Screen</source>
        <translation>显示屏</translation>
    </message>
    <message>
        <source>Sending</source>
        <translation>发送卡</translation>
    </message>
    <message>
        <source>Port</source>
        <translation>网口</translation>
    </message>
    <message>
        <source>Receiving</source>
        <translation>接收卡</translation>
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
        <translation>宽度</translation>
    </message>
    <message>
        <source>Height</source>
        <translation>高度</translation>
    </message>
    <message>
        <source>All Cards In The Screen</source>
        <translation>显示屏内所有接收卡</translation>
    </message>
    <message>
        <source>Odd Column</source>
        <translation>奇数列</translation>
    </message>
    <message>
        <source>Even Column</source>
        <translation>偶数列</translation>
    </message>
    <message>
        <source>Odd Row</source>
        <translation>奇数行</translation>
    </message>
    <message>
        <source>Even Row</source>
        <translation>偶数行</translation>
    </message>
    <message>
        <source>Screen %1</source>
        <translation>显示屏%1</translation>
    </message>
    <message>
        <source>Standard</source>
        <translation>标准</translation>
    </message>
    <message>
        <source>Complex</source>
        <translation>复杂</translation>
    </message>
    <message>
        <source>Tips</source>
        <translation>提示</translation>
    </message>
    <message>
        <source>There is no specified receiving card to send. Please select at least one card and try again!</source>
        <translation>没有指定要发送的接收卡，请至少选择一张接收卡后重试！</translation>
    </message>
    <message>
        <source>RevParamConfTypeDialog</source>
        <translation>发送选项</translation>
    </message>
    <message>
        <source>Send Options</source>
        <translation>发送选项</translation>
    </message>
    <message>
        <source>All Cards</source>
        <translation>所有接收卡</translation>
    </message>
    <message>
        <source>Specify Screen</source>
        <translation>指定显示屏</translation>
    </message>
    <message>
        <source>Specify Cards</source>
        <translation>指定接收卡</translation>
    </message>
    <message>
        <source>Reset the starting coordinate of cards as (0,0)</source>
        <translation>将接收卡的起始坐标重置为(0,0)</translation>
    </message>
    <message>
        <source>Screen：</source>
        <translation>显示屏：</translation>
    </message>
    <message>
        <source>Type：</source>
        <translation>类型：</translation>
    </message>
    <message>
        <source>* Click on cell in the list below to select the receiving card!</source>
        <translation>* 点击下方列表中的单元格选择接收卡！</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>删除</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>清空</translation>
    </message>
    <message>
        <source>* Please check if receiving card infos in the list below meets your expectations!</source>
        <translation>* 请检查下方列表中的接收卡信息是否符合预期！</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>确定</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
</context>
<context>
    <name>RyxCoreAPI</name>
    <message>
        <source>Ok(%1).</source>
        <translation>成功(%1)。</translation>
    </message>
    <message>
        <source>XML instance create failed(%1).</source>
        <translation>XML实例创建失败(%1)。</translation>
    </message>
    <message>
        <source>File create failed(%1).</source>
        <translation>文件创建失败(%1)。</translation>
    </message>
    <message>
        <source>Open file failed(%1).</source>
        <translation>打开文件失败(%1)。</translation>
    </message>
    <message>
        <source>Read file failed(%1).</source>
        <translation>读取文件失败(%1)。</translation>
    </message>
    <message>
        <source>Write file failed(%1).</source>
        <translation>写入文件失败(%1)。</translation>
    </message>
    <message>
        <source>File format error(%1).</source>
        <translation>文件格式错误(%1)。</translation>
    </message>
    <message>
        <source>Invalid parameter(%1).</source>
        <translation>参数无效(%1)。</translation>
    </message>
    <message>
        <source>Invalid parameter for receiving card(%1).</source>
        <translation>接收卡参数无效(%1)。</translation>
    </message>
    <message>
        <source>No receiving card(%1).</source>
        <translation>没有接收卡(%1)。</translation>
    </message>
    <message>
        <source>Failed to create buffer for receiving card(%1).</source>
        <translation>创建接收卡缓冲区失败(%1)。</translation>
    </message>
    <message>
        <source>Not meeting requirements for upgrade the receiving card(%1).</source>
        <translation>不满足接收卡升级条件(%1)。</translation>
    </message>
    <message>
        <source>Verification failed for receiving card upgrade program(%1).</source>
        <translation>接收卡升级程序校验失败(%1)。</translation>
    </message>
    <message>
        <source>Error data format for receiving card&apos;s flash(%1).</source>
        <translation>接收卡Flash数据格式错误(%1)。</translation>
    </message>
    <message>
        <source>Save data into receiving card&apos;s flash failed(%1).</source>
        <translation>保存数据到接收卡Flash失败(%1)。</translation>
    </message>
    <message>
        <source>No sending card(%1).</source>
        <translation>没有发送卡(%1)。</translation>
    </message>
    <message>
        <source>Verification failed for sending card upgrade program(%1).</source>
        <translation>发送卡升级程序校验失败(%1)。</translation>
    </message>
    <message>
        <source>No communication object(%1).</source>
        <translation>没有通信对象(%1)。</translation>
    </message>
    <message>
        <source>Invalid parameter for communication(%1).</source>
        <translation>通信参数无效(%1)。</translation>
    </message>
    <message>
        <source>Failed to create buffer for communication(%1).</source>
        <translation>创建通信缓冲区失败(%1)。</translation>
    </message>
    <message>
        <source>Failed to create communication event(%1).</source>
        <translation>创建通信事件失败(%1)。</translation>
    </message>
    <message>
        <source>Checksum of communication is error(%1).</source>
        <translation>通信校验和错误(%1)。</translation>
    </message>
    <message>
        <source>Communication data error(%1).</source>
        <translation>通信数据错误(%1)。</translation>
    </message>
    <message>
        <source>Communication data check failed(%1).</source>
        <translation>通信数据检查失败(%1)。</translation>
    </message>
    <message>
        <source>No USB device(%1).</source>
        <translation>没有USB设备(%1)。</translation>
    </message>
    <message>
        <source>Failed to open USB(%1).</source>
        <translation>打开USB失败(%1)。</translation>
    </message>
    <message>
        <source>USB write error(%1).</source>
        <translation>USB写入错误(%1)。</translation>
    </message>
    <message>
        <source>USB read error(%1).</source>
        <translation>USB读取错误(%1)。</translation>
    </message>
    <message>
        <source>USB read none data(%1).</source>
        <translation>USB未读到数据(%1)。</translation>
    </message>
    <message>
        <source>Failed to open serial port(%1).</source>
        <translation>打开串口失败(%1)。</translation>
    </message>
    <message>
        <source>Failed to configure serial port(%1).</source>
        <translation>配置串口失败(%1)。</translation>
    </message>
    <message>
        <source>Serial port write error(%1).</source>
        <translation>串口写入错误(%1)。</translation>
    </message>
    <message>
        <source>Serial port read error(%1).</source>
        <translation>串口读取错误(%1)。</translation>
    </message>
    <message>
        <source>Serial port read none data(%1).</source>
        <translation>串口未读到数据(%1)。</translation>
    </message>
    <message>
        <source>Socket connection failed(%1).</source>
        <translation>网络连接失败(%1)。</translation>
    </message>
    <message>
        <source>Socket start error(%1).</source>
        <translation>网络启动错误(%1)。</translation>
    </message>
    <message>
        <source>Socket write error(%1).</source>
        <translation>网络写入错误(%1)。</translation>
    </message>
    <message>
        <source>Socket read error(%1).</source>
        <translation>网络读取错误(%1)。</translation>
    </message>
    <message>
        <source>Unknown error(%1).</source>
        <translation>未知错误(%1)。</translation>
    </message>
    <message>
        <source>No device is connected. %1</source>
        <translation>未连接设备。%1</translation>
    </message>
</context>
<context>
    <name>SM16169SHDisplayClass</name>
    <message>
        <source>SM16169SHDisplay</source>
        <translation>SM16169SH显示参数</translation>
    </message>
    <message>
        <source>Refresh Rate(Hz) ：</source>
        <translation>刷新率(Hz)：</translation>
    </message>
    <message>
        <source>DCLK Freq(MHz) ：</source>
        <translation>DCLK频率(MHz)：</translation>
    </message>
    <message>
        <source>DCLK Phase ：</source>
        <translation>DCLK相位：</translation>
    </message>
    <message>
        <source>GCLK Freq(MHz) ：</source>
        <translation>GCLK频率(MHz)：</translation>
    </message>
    <message>
        <source>GCLK Division ：</source>
        <translation>GCLK分频：</translation>
    </message>
    <message>
        <source>Grayscale Bits ：</source>
        <translation>灰度位数：</translation>
    </message>
    <message>
        <source>Row Scan Grayscale ：</source>
        <translation>行扫灰度：</translation>
    </message>
    <message>
        <source>SubFrame Rate ：</source>
        <translation>子帧率：</translation>
    </message>
    <message>
        <source>Row Blank Time ：</source>
        <translation>行消隐时间：</translation>
    </message>
    <message>
        <source>Line Change Time ：</source>
        <translation>换行时间：</translation>
    </message>
    <message>
        <source>Lighting End Time ：</source>
        <translation>点亮结束时间：</translation>
    </message>
</context>
<context>
    <name>SM16380DisplayClass</name>
    <message>
        <source>SM16380Display</source>
        <translation>SM16380显示参数</translation>
    </message>
    <message>
        <source>Refresh Rate(Hz) ：</source>
        <translation>刷新率(Hz)：</translation>
    </message>
    <message>
        <source>DCLK Freq(MHz) ：</source>
        <translation>DCLK频率(MHz)：</translation>
    </message>
    <message>
        <source>DCLK Phase ：</source>
        <translation>DCLK相位：</translation>
    </message>
    <message>
        <source>GCLK Freq(MHz) ：</source>
        <translation>GCLK频率(MHz)：</translation>
    </message>
    <message>
        <source>Grayscale Bits ：</source>
        <translation>灰度位数：</translation>
    </message>
    <message>
        <source>Refresh Times ：</source>
        <translation>刷新倍数：</translation>
    </message>
    <message>
        <source>Row Blank Time ：</source>
        <translation>行消隐时间：</translation>
    </message>
    <message>
        <source>Line Change Time ：</source>
        <translation>换行时间：</translation>
    </message>
    <message>
        <source>Lighting End Time ：</source>
        <translation>点亮结束时间：</translation>
    </message>
</context>
<context>
    <name>SM16380SHDisplayClass</name>
    <message>
        <source>SM16380SHDisplay</source>
        <translation>SM16380SH显示参数</translation>
    </message>
    <message>
        <source>Refresh Rate(Hz) ：</source>
        <translation>刷新率(Hz)：</translation>
    </message>
    <message>
        <source>DCLK Freq(MHz) ：</source>
        <translation>DCLK频率(MHz)：</translation>
    </message>
    <message>
        <source>DCLK Phase ：</source>
        <translation>DCLK相位：</translation>
    </message>
    <message>
        <source>GCLK Freq(MHz) ：</source>
        <translation>GCLK频率(MHz)：</translation>
    </message>
    <message>
        <source>GCLK Division ：</source>
        <translation>GCLK分频：</translation>
    </message>
    <message>
        <source>Grayscale Bits ：</source>
        <translation>灰度位数：</translation>
    </message>
    <message>
        <source>Row Scan Grayscale ：</source>
        <translation>行扫灰度：</translation>
    </message>
    <message>
        <source>SubFrame Rate ：</source>
        <translation>子帧率：</translation>
    </message>
    <message>
        <source>Row Blank Time ：</source>
        <translation>行消隐时间：</translation>
    </message>
    <message>
        <source>Line Change Time ：</source>
        <translation>换行时间：</translation>
    </message>
    <message>
        <source>Lighting End Time ：</source>
        <translation>点亮结束时间：</translation>
    </message>
</context>
<context>
    <name>SM16389DisplayClass</name>
    <message>
        <source>SM16389Display</source>
        <translation>SM16389显示参数</translation>
    </message>
    <message>
        <source>Refresh Rate(Hz) ：</source>
        <translation>刷新率(Hz)：</translation>
    </message>
    <message>
        <source>DCLK Freq(MHz) ：</source>
        <translation>DCLK频率(MHz)：</translation>
    </message>
    <message>
        <source>DCLK Phase ：</source>
        <translation>DCLK相位：</translation>
    </message>
    <message>
        <source>GCLK Freq(MHz) ：</source>
        <translation>GCLK频率(MHz)：</translation>
    </message>
    <message>
        <source>GCLK Division ：</source>
        <translation>GCLK分频：</translation>
    </message>
    <message>
        <source>Grayscale Bits ：</source>
        <translation>灰度位数：</translation>
    </message>
    <message>
        <source>Row Scan Grayscale ：</source>
        <translation>行扫灰度：</translation>
    </message>
    <message>
        <source>Row Blank Time ：</source>
        <translation>行消隐时间：</translation>
    </message>
    <message>
        <source>Line Change Time ：</source>
        <translation>换行时间：</translation>
    </message>
    <message>
        <source>Lighting End Time ：</source>
        <translation>点亮结束时间：</translation>
    </message>
</context>
<context>
    <name>SM16509_389SFDisplayClass</name>
    <message>
        <source>SM16509_389SFDisplay</source>
        <translation>SM16509_389SF显示参数</translation>
    </message>
    <message>
        <source>Refresh Rate(Hz) ：</source>
        <translation>刷新率(Hz)：</translation>
    </message>
    <message>
        <source>DCLK Freq(MHz) ：</source>
        <translation>DCLK频率(MHz)：</translation>
    </message>
    <message>
        <source>DCLK Phase ：</source>
        <translation>DCLK相位：</translation>
    </message>
    <message>
        <source>GCLK Freq(MHz) ：</source>
        <translation>GCLK频率(MHz)：</translation>
    </message>
    <message>
        <source>GCLK Division ：</source>
        <translation>GCLK分频：</translation>
    </message>
    <message>
        <source>Grayscale Bits ：</source>
        <translation>灰度位数：</translation>
    </message>
    <message>
        <source>Row Scan Grayscale ：</source>
        <translation>行扫灰度：</translation>
    </message>
    <message>
        <source>Row Blank Time ：</source>
        <translation>行消隐时间：</translation>
    </message>
    <message>
        <source>Line Change Time ：</source>
        <translation>换行时间：</translation>
    </message>
    <message>
        <source>Lighting End Time ：</source>
        <translation>点亮结束时间：</translation>
    </message>
</context>
<context>
    <name>ScreenCreatePage</name>
    <message>
        <source>Tab 1</source>
        <translation>标签1</translation>
    </message>
    <message>
        <source>ScreenCreatePage</source>
        <translation>显示屏配置</translation>
    </message>
    <message>
        <source>Quantity：</source>
        <translation>数量：</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>应用</translation>
    </message>
    <message>
        <source>Brightness</source>
        <translation>亮度</translation>
    </message>
    <message>
        <source>Load File</source>
        <translation>载入文件</translation>
    </message>
    <message>
        <source>Save File</source>
        <translation>保存文件</translation>
    </message>
    <message>
        <source>Save U-Disk</source>
        <translation>保存到U盘</translation>
    </message>
    <message>
        <source>Read Back</source>
        <translation>回读</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>固化</translation>
    </message>
    <message>
        <source>Send</source>
        <translation>发送</translation>
    </message>
    <message>
        <source>Screen %1</source>
        <translation>显示屏%1</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>错误</translation>
    </message>
    <message>
        <source>The number of screens could not be set to %1.</source>
        <translation>无法将显示屏数量设为%1。</translation>
    </message>
    <message>
        <source>Load Configuration</source>
        <translation>载入配置</translation>
    </message>
    <message>
        <source>Config(*.json)|*.json;</source>
        <translation>配置文件(*.json)|*.json;</translation>
    </message>
    <message>
        <source>File loading failed, please check if the specified file is working properly!</source>
        <translation>文件载入失败，请检查指定的文件是否正常！</translation>
    </message>
    <message>
        <source>Tips</source>
        <translation>提示</translation>
    </message>
    <message>
        <source>File loaded successfully!</source>
        <translation>文件载入成功！</translation>
    </message>
    <message>
        <source>Save Configuration</source>
        <translation>保存配置</translation>
    </message>
    <message>
        <source>File saving failed, please check if the specified path is functioning properly!</source>
        <translation>文件保存失败，请检查指定的路径是否正常！</translation>
    </message>
    <message>
        <source>File saved successfully!</source>
        <translation>文件保存成功！</translation>
    </message>
    <message>
        <source>Export to USB drive</source>
        <translation>导出到U盘</translation>
    </message>
    <message>
        <source>Config(*.bin)|*.bin</source>
        <translation>配置文件(*.bin)|*.bin</translation>
    </message>
    <message>
        <source>File open failed!</source>
        <translation>文件打开失败！</translation>
    </message>
    <message>
        <source>Export failed!
Error: </source>
        <translation>导出失败！
错误：</translation>
    </message>
    <message>
        <source>Export completed!</source>
        <translation>导出完成！</translation>
    </message>
    <message>
        <source>Parameters send failed!
Error : </source>
        <translation>参数发送失败！
错误：</translation>
    </message>
    <message>
        <source>Question</source>
        <translation>询问</translation>
    </message>
    <message>
        <source>Do you really want to save the configurations into flash?</source>
        <translation>确定要将配置固化到接收卡吗？</translation>
    </message>
    <message>
        <source>Parameters saving failed!
Error : </source>
        <translation>参数固化失败！
错误：</translation>
    </message>
    <message>
        <source>Parameters saved successfully!</source>
        <translation>参数固化成功！</translation>
    </message>
    <message>
        <source>Reading failed, please check if the serial number input or device connection is normal!
Error : </source>
        <translation>回读失败，请检查输入的编号或设备连接是否正常！
错误：</translation>
    </message>
    <message>
        <source>Read successful, data has been reloaded!</source>
        <translation>回读成功，数据已重新载入！</translation>
    </message>
</context>
<context>
    <name>ScreenGraphicsView</name>
    <message>
        <source>Sending: %1<byte value="xd"/>
Port: %2<byte value="xd"/>
Receiving: %3</source>
        <translation>发送卡：%1<byte value="xd"/>
网口：%2<byte value="xd"/>
接收卡：%3</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>起点</translation>
    </message>
    <message>
        <source>End</source>
        <translation>终点</translation>
    </message>
</context>
<context>
    <name>ScreenTestDialog</name>
    <message>
        <source>Tips</source>
        <translation>提示</translation>
    </message>
    <message>
        <source>The test pattern window could not be created!</source>
        <translation>无法创建测试画面窗口！</translation>
    </message>
    <message>
        <source>Screen Test</source>
        <translation>屏幕测试</translation>
    </message>
</context>
<context>
    <name>ScreenTestDialogClass</name>
    <message>
        <source>ScreenTestDialog</source>
        <translation>屏幕测试</translation>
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
        <translation>宽度：</translation>
    </message>
    <message>
        <source>Height：</source>
        <translation>高度：</translation>
    </message>
    <message>
        <source>Top Most</source>
        <translation>置顶</translation>
    </message>
    <message>
        <source>Hide View</source>
        <translation>隐藏窗口</translation>
    </message>
    <message>
        <source>Screen Shot</source>
        <translation>截屏</translation>
    </message>
    <message>
        <source>Gray</source>
        <translation>灰度</translation>
    </message>
    <message>
        <source>Grid</source>
        <translation>网格</translation>
    </message>
    <message>
        <source>Streaks</source>
        <translation>条纹</translation>
    </message>
    <message>
        <source>Lattice</source>
        <translation>点阵</translation>
    </message>
    <message>
        <source>Aging</source>
        <translation>老化</translation>
    </message>
</context>
<context>
    <name>SenderConfigPage</name>
    <message>
        <source>Num</source>
        <translation>序号</translation>
    </message>
    <message>
        <source>Device Type</source>
        <translation>设备类型</translation>
    </message>
    <message>
        <source>Version</source>
        <translation>版本</translation>
    </message>
    <message>
        <source>Sending</source>
        <translation>发送卡</translation>
    </message>
    <message>
        <source>Port</source>
        <translation>网口</translation>
    </message>
    <message>
        <source>Tips</source>
        <translation>提示</translation>
    </message>
    <message>
        <source>Found %1 sending card in total!</source>
        <translation>共找到%1张发送卡！</translation>
    </message>
    <message>
        <source>Found %1 receiving card in total!</source>
        <translation>共找到%1张接收卡！</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>错误</translation>
    </message>
    <message>
        <source>
Error : </source>
        <translation>
错误：</translation>
    </message>
    <message>
        <source>The device is busy with another operation, please try again when it has finished!</source>
        <translation>设备正在执行其他操作，请待其完成后重试！</translation>
    </message>
    <message>
        <source>Parameters sent successfully!</source>
        <translation>参数发送成功！</translation>
    </message>
    <message>
        <source>Parameters sent failed!
Error : </source>
        <translation>参数发送失败！
错误：</translation>
    </message>
    <message>
        <source>Open program file</source>
        <translation>打开程序文件</translation>
    </message>
    <message>
        <source>Program file(*.bin)|*.bin</source>
        <translation>程序文件(*.bin)|*.bin</translation>
    </message>
    <message>
        <source>Question</source>
        <translation>询问</translation>
    </message>
    <message>
        <source>Are you sure you want to upgrade FPGA using the program file %1 ?</source>
        <translation>确定要使用程序文件%1升级FPGA吗？</translation>
    </message>
    <message>
        <source>Are you sure you want to upgrade MCU using the program file %1 ?</source>
        <translation>确定要使用程序文件%1升级MCU吗？</translation>
    </message>
</context>
<context>
    <name>SenderConfigPageClass</name>
    <message>
        <source>SenderConfigPage</source>
        <translation>设备信息</translation>
    </message>
    <message>
        <source>Sending Card Infos</source>
        <translation>发送卡信息</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>刷新</translation>
    </message>
    <message>
        <source>Device Type ：</source>
        <translation>设备类型：</translation>
    </message>
    <message>
        <source>FPGA Version ：</source>
        <translation>FPGA版本：</translation>
    </message>
    <message>
        <source>MCU Version ：</source>
        <translation>MCU版本：</translation>
    </message>
    <message>
        <source>Upgrade FPGA</source>
        <translation>升级FPGA</translation>
    </message>
    <message>
        <source>Upgrade MCU</source>
        <translation>升级MCU</translation>
    </message>
    <message>
        <source>Location ：</source>
        <translation>位置：</translation>
    </message>
    <message>
        <source>Loading Size ：</source>
        <translation>带载尺寸：</translation>
    </message>
    <message>
        <source>Device Resolution</source>
        <translation>设备分辨率</translation>
    </message>
    <message>
        <source>Resolution ：</source>
        <translation>分辨率：</translation>
    </message>
    <message>
        <source>GPU Resolution ：</source>
        <translation>显卡分辨率：</translation>
    </message>
    <message>
        <source>Customize</source>
        <translation>自定义</translation>
    </message>
    <message>
        <source>Refresh Rate ：</source>
        <translation>刷新率：</translation>
    </message>
    <message>
        <source>Set</source>
        <translation>设置</translation>
    </message>
    <message>
        <source>Receiving Card Infos</source>
        <translation>接收卡信息</translation>
    </message>
</context>
<context>
    <name>SenderConfigPageWorkObj</name>
    <message>
        <source>Upgrade cancelled: the program in flash is incomplete, please upgrade again!</source>
        <translation>升级已取消：Flash中的程序不完整，请重新升级！</translation>
    </message>
    <message>
        <source>Searching ...</source>
        <translation>正在搜索...</translation>
    </message>
    <message>
        <source>Searching, %1 ...</source>
        <translation>正在搜索，%1...</translation>
    </message>
    <message>
        <source>Reading information ...</source>
        <translation>正在读取信息...</translation>
    </message>
    <message>
        <source>Erasing ...</source>
        <translation>正在擦除...</translation>
    </message>
    <message>
        <source>Writing ...</source>
        <translation>正在写入...</translation>
    </message>
    <message>
        <source>Upgraded successfully!</source>
        <translation>升级成功！</translation>
    </message>
    <message>
        <source>Upgraded failed!</source>
        <translation>升级失败！</translation>
    </message>
    <message>
        <source>Upgrading ...</source>
        <translation>正在升级...</translation>
    </message>
    <message>
        <source>The file is larger than the card takes: at most %1 bytes.</source>
        <translation>文件大于卡所能容纳的大小：最多 %1 字节。</translation>
    </message>
</context>
<context>
    <name>SignalExchangeDialog</name>
    <message>
        <source>SignalExchangeDialog</source>
        <translation>信号交换</translation>
    </message>
    <message>
        <source>Signal Swap</source>
        <translation>信号交换</translation>
    </message>
    <message>
        <source>First Group</source>
        <translation>第一组</translation>
    </message>
    <message>
        <source>Second Group</source>
        <translation>第二组</translation>
    </message>
    <message>
        <source>Third Group</source>
        <translation>第三组</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>确定</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
</context>
<context>
    <name>SmartSettingDialog</name>
    <message>
        <source>Smart Settings</source>
        <translation>智能设置</translation>
    </message>
    <message>
        <source>Smart Settings %1</source>
        <translation>智能设置 %1</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>下一步</translation>
    </message>
    <message>
        <source>Tips</source>
        <translation>提示</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>错误</translation>
    </message>
    <message>
        <source>Parameters sending failed!
Error : </source>
        <translation>参数发送失败！
错误：</translation>
    </message>
    <message>
        <source>Please fill in the correct number of serial chips!</source>
        <translation>请填写正确的串行芯片数量！</translation>
    </message>
    <message>
        <source>Please select a signal port within the data sets!</source>
        <translation>请在数据组数以内选择信号接口！</translation>
    </message>
    <message>
        <source>Finish</source>
        <translation>完成</translation>
    </message>
    <message>
        <source>Setup has been completed, please check if the LED display is normal!</source>
        <translation>设置已完成，请检查LED显示屏是否正常！</translation>
    </message>
    <message>
        <source>Question</source>
        <translation>询问</translation>
    </message>
    <message>
        <source>The operation may not be completed yet. Are you sure you want to exit the smart settings?</source>
        <translation>操作可能尚未完成，确定要退出智能设置吗？</translation>
    </message>
    <message>
        <source>The rows lit per break do not fit the rows lit and the module width!</source>
        <translation>每折点亮行数与点亮行数及模组宽度不相符！</translation>
    </message>
    <message>
        <source>The module width is too large for the rows per break!</source>
        <translation>模组宽度对每折行数而言过大！</translation>
    </message>
    <message>
        <source>The module has more points than a receiving card can hold (at most 1024)!</source>
        <translation>模组点数超出接收卡的容量（最多1024）！</translation>
    </message>
    <message>
        <source>The module has more scan lines than the test pattern can show!</source>
        <translation>模组扫描行数超出测试画面能显示的范围！</translation>
    </message>
</context>
<context>
    <name>SmartSettingDialogClass</name>
    <message>
        <source>SmartSettingDialog</source>
        <translation>智能设置</translation>
    </message>
    <message>
        <source>Previous</source>
        <translation>上一步</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>下一步</translation>
    </message>
</context>
<context>
    <name>SmartSettingStep1</name>
    <message>
        <source>Parallel drive</source>
        <translation>并行驱动</translation>
    </message>
    <message>
        <source>Single bus</source>
        <translation>单总线</translation>
    </message>
    <message>
        <source>3 color 16 dot serial</source>
        <translation>三色16点串行</translation>
    </message>
    <message>
        <source>3 color 12 dot serial</source>
        <translation>三色12点串行</translation>
    </message>
    <message>
        <source>3 color 8 dot serial</source>
        <translation>三色8点串行</translation>
    </message>
    <message>
        <source>3 color 4 dot serial</source>
        <translation>三色4点串行</translation>
    </message>
    <message>
        <source>3 color 2 dot serial</source>
        <translation>三色2点串行</translation>
    </message>
    <message>
        <source>3 color 1 dot serial</source>
        <translation>三色1点串行</translation>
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
        <translation>规则模组</translation>
    </message>
    <message>
        <source>Irregular Module</source>
        <translation>不规则模组</translation>
    </message>
    <message>
        <source>QEL7720Data Sets ：</source>
        <translation>QEL7720数据组数：</translation>
    </message>
    <message>
        <source>Data Sets ：</source>
        <translation>数据组数：</translation>
    </message>
    <message>
        <source>Module Width ：</source>
        <translation>模组宽度：</translation>
    </message>
    <message>
        <source>Driver Chip ：</source>
        <translation>驱动芯片：</translation>
    </message>
    <message>
        <source>Signal Port ：</source>
        <translation>信号接口：</translation>
    </message>
    <message>
        <source>Data Type ：</source>
        <translation>数据类型：</translation>
    </message>
    <message>
        <source>Chip Count(1 set-color) ：</source>
        <translation>芯片数(每组单色)：</translation>
    </message>
    <message>
        <source>Decoding ：</source>
        <translation>译码芯片：</translation>
    </message>
    <message>
        <source>Double Clock ：</source>
        <translation>双时钟：</translation>
    </message>
</context>
<context>
    <name>SmartSettingStep2</name>
    <message>
        <source>Red</source>
        <translation>红色</translation>
    </message>
    <message>
        <source>Green</source>
        <translation>绿色</translation>
    </message>
    <message>
        <source>Blue</source>
        <translation>蓝色</translation>
    </message>
</context>
<context>
    <name>SmartSettingStep2Class</name>
    <message>
        <source>SmartSettingStep2</source>
        <translation>智能设置第2步</translation>
    </message>
    <message>
        <source>Is Auto</source>
        <translation>自动</translation>
    </message>
    <message>
        <source>State 1</source>
        <translation>状态1</translation>
    </message>
    <message>
        <source>State 2</source>
        <translation>状态2</translation>
    </message>
    <message>
        <source>State 3</source>
        <translation>状态3</translation>
    </message>
    <message>
        <source>Display ：</source>
        <translation>显示：</translation>
    </message>
</context>
<context>
    <name>SmartSettingStep3Class</name>
    <message>
        <source>SmartSettingStep3</source>
        <translation>智能设置第3步</translation>
    </message>
    <message>
        <source>Num of rows lightened in module</source>
        <translation>模组点亮行数</translation>
    </message>
</context>
<context>
    <name>SmartSettingStep4Class</name>
    <message>
        <source>SmartSettingStep4</source>
        <translation>智能设置第4步</translation>
    </message>
    <message>
        <source>Num of rows lightened in module</source>
        <translation>模组点亮行数</translation>
    </message>
</context>
<context>
    <name>SmartSettingStep5Class</name>
    <message>
        <source>SmartSettingStep5</source>
        <translation>智能设置第5步</translation>
    </message>
    <message>
        <source>Number of null points： </source>
        <translation>空点数：</translation>
    </message>
    <message>
        <source>Null Point</source>
        <translation>空点</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>撤销</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>重置</translation>
    </message>
</context>
<context>
    <name>Startup</name>
    <message>
        <source>Tips</source>
        <translation>提示</translation>
    </message>
    <message>
        <source>The system is running, please do not start it again!</source>
        <translation>系统运行中，请勿重复启动！</translation>
    </message>
</context>
<context>
    <name>SystemSettingsDialog</name>
    <message>
        <source>SystemSettingsDialog</source>
        <translation>系统设置</translation>
    </message>
    <message>
        <source>System Settings</source>
        <translation>系统设置</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>确定</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Chinese(CN)</source>
        <translation>中文(CN)</translation>
    </message>
    <message>
        <source>English(US)</source>
        <translation>英文(US)</translation>
    </message>
    <message>
        <source>The baud rate must be a whole number above 0.</source>
        <translation>波特率必须是大于0的整数。</translation>
    </message>
    <message>
        <source>The IP address must be four numbers from 0 to 255 separated by dots.</source>
        <translation>IP地址必须是以点分隔的四个0到255之间的数字。</translation>
    </message>
    <message>
        <source>The port must be a whole number from 1 to 65535.</source>
        <translation>端口必须是1到65535之间的整数。</translation>
    </message>
    <message>
        <source>Tips</source>
        <translation>提示</translation>
    </message>
    <message>
        <source>Lang：</source>
        <translation>语言：</translation>
    </message>
    <message>
        <source>Work Mode：</source>
        <translation>工作模式：</translation>
    </message>
    <message>
        <source>Comm Timeout：</source>
        <translation>通信超时：</translation>
    </message>
    <message>
        <source>Comm Mode：</source>
        <translation>通信方式：</translation>
    </message>
    <message>
        <source>Serial Port</source>
        <translation>串口</translation>
    </message>
    <message>
        <source>Ethernet</source>
        <translation>以太网</translation>
    </message>
    <message>
        <source>Baud Rate：</source>
        <translation>波特率：</translation>
    </message>
    <message>
        <source>IP Address：</source>
        <translation>IP地址：</translation>
    </message>
    <message>
        <source>Port：</source>
        <translation>端口：</translation>
    </message>
    <message>
        <source>The settings are in use, but they could not be written to &quot;%1&quot;.</source>
        <translation>设置已生效，但无法写入“%1”。</translation>
    </message>
    <message>
        <source>Not set</source>
        <translation>未设置</translation>
    </message>
</context>
<context>
    <name>UserMessages</name>
    <message>
        <source>Error</source>
        <translation>错误</translation>
    </message>
    <message>
        <source>Tips</source>
        <translation>提示</translation>
    </message>
</context>
<context>
    <name>VerifiedRewrite</name>
    <message>
        <source>Reading</source>
        <translation>正在读取</translation>
    </message>
    <message>
        <source>Erasing</source>
        <translation>正在擦除</translation>
    </message>
    <message>
        <source>Writing</source>
        <translation>正在写入</translation>
    </message>
    <message>
        <source>Checking</source>
        <translation>正在校验</translation>
    </message>
    <message>
        <source>Resetting</source>
        <translation>正在复位</translation>
    </message>
    <message>
        <source>Tips</source>
        <translation>提示</translation>
    </message>
    <message>
        <source>Parameters written successfully!</source>
        <translation>参数写入成功！</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>错误</translation>
    </message>
    <message>
        <source>Parameters writing failed!
Error : </source>
        <translation>参数写入失败！
错误：</translation>
    </message>
    <message>
        <source>Data check failed.</source>
        <translation>数据校验失败。</translation>
    </message>
    <message>
        <source>Parameters readback failed!
Error : </source>
        <translation>参数回读失败！
错误：</translation>
    </message>
    <message>
        <source>The device is busy with another operation. Please try again when it has finished.</source>
        <translation>设备正忙于其他操作，请在操作完成后重试。</translation>
    </message>
</context>
<context>
    <name>VittaPatternPageClass</name>
    <message>
        <source>VittaPatternPage</source>
        <translation>条纹</translation>
    </message>
    <message>
        <source>Colors</source>
        <translation>颜色</translation>
    </message>
    <message>
        <source>Parameters</source>
        <translation>参数</translation>
    </message>
    <message>
        <source>Height :</source>
        <translation>高度：</translation>
    </message>
    <message>
        <source>Stretching :</source>
        <translation>拉伸：</translation>
    </message>
    <message>
        <source>Gray Level :</source>
        <translation>灰阶：</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>刷新</translation>
    </message>
    <message>
        <source>Move To Left</source>
        <translation>左移</translation>
    </message>
    <message>
        <source>Move To Right</source>
        <translation>右移</translation>
    </message>
    <message>
        <source>Is Auto</source>
        <translation>自动</translation>
    </message>
</context>
<context>
    <name>WinRegister_C8365</name>
    <message>
        <source>Mode 1</source>
        <translation>模式1</translation>
    </message>
    <message>
        <source>Mode 2</source>
        <translation>模式2</translation>
    </message>
    <message>
        <source>Dead pixels removed successfully!</source>
        <translation>坏点去除成功！</translation>
    </message>
    <message>
        <source>Dead pixels removing failed!
Error : </source>
        <translation>坏点去除失败！
错误 : </translation>
    </message>
    <message>
        <source>Register Config C8365</source>
        <translation>寄存器配置 C8365</translation>
    </message>
    <message>
        <source>Tips</source>
        <translation>提示</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>错误</translation>
    </message>
    <message>
        <source>The value of register cannot be empty!</source>
        <translation>寄存器的值不能为空！</translation>
    </message>
    <message>
        <source>Parameters sent successfully!</source>
        <translation>参数发送成功！</translation>
    </message>
    <message>
        <source>Parameters sending failed!
Error : </source>
        <translation>参数发送失败！
错误：</translation>
    </message>
    <message>
        <source>Nothing was sent: this driver chip has no register data to send.</source>
        <translation>未发送任何数据：该驱动芯片没有需要发送的寄存器数据。</translation>
    </message>
    <message>
        <source>Are you sure you want to restore to the default valuse?</source>
        <translation>确定要恢复默认值吗？</translation>
    </message>
    <message>
        <source>Normal Mode</source>
        <translation>普通模式</translation>
    </message>
    <message>
        <source>Advanced Mode</source>
        <translation>高级模式</translation>
    </message>
    <message>
        <source>Question</source>
        <translation>询问</translation>
    </message>
</context>
<context>
    <name>WinRegister_C8365Class</name>
    <message>
        <source>Open</source>
        <translation>开启</translation>
    </message>
    <message>
        <source>Low Grayscale Smoothing ：</source>
        <translation>低灰平滑 ：</translation>
    </message>
    <message>
        <source>Low Grayscale Compensation Mode ：</source>
        <translation>低灰补偿模式 ：</translation>
    </message>
    <message>
        <source>Low Grayscale Compensation Time ：</source>
        <translation>低灰补偿时间 ：</translation>
    </message>
    <message>
        <source>Low Gray Compensation Intensity ：</source>
        <translation>低灰补偿强度 ：</translation>
    </message>
    <message>
        <source>Column Ghost Elimination Range ：</source>
        <translation>列消影范围 ：</translation>
    </message>
    <message>
        <source>Line-Break Ghost Elimination Mode ：</source>
        <translation>换行消影模式 ：</translation>
    </message>
    <message>
        <source>Line-Break Ghost Elimination Grade ：</source>
        <translation>换行消影等级 ：</translation>
    </message>
    <message>
        <source>Coupling Ghost Elimination Mode ：</source>
        <translation>耦合消影模式 ：</translation>
    </message>
    <message>
        <source>Coupling Ghost Elimination Grade ：</source>
        <translation>耦合消影等级 ：</translation>
    </message>
    <message>
        <source>Coupling Ghost Elimination Intensity ：</source>
        <translation>耦合消影强度 ：</translation>
    </message>
    <message>
        <source>Coupling Optimization Mode ：</source>
        <translation>耦合优化模式 ：</translation>
    </message>
    <message>
        <source>Coupling Optimization Time ：</source>
        <translation>耦合优化时间 ：</translation>
    </message>
    <message>
        <source>PWM Starting Point Setting ：</source>
        <translation>PWM起始点设置 ：</translation>
    </message>
    <message>
        <source>Voltage Inflection(V) ：</source>
        <translation>拐点电压(V) ：</translation>
    </message>
    <message>
        <source>Current Level ：</source>
        <translation>电流档位 ：</translation>
    </message>
    <message>
        <source>Open Circuit Detection Voltage(V) ：</source>
        <translation>开路检测电压(V) ：</translation>
    </message>
    <message>
        <source>Dynamic Energy-Saving ：</source>
        <translation>动态节能 ：</translation>
    </message>
    <message>
        <source>Parity Scan ：</source>
        <translation>奇偶扫描 ：</translation>
    </message>
    <message>
        <source>Dead Pixels Removal ：</source>
        <translation>去坏点 ：</translation>
    </message>
    <message>
        <source>Remove Dead Pixels</source>
        <translation>去除坏点</translation>
    </message>
    <message>
        <source>Reg 1 ：</source>
        <translation>寄存器1 ：</translation>
    </message>
    <message>
        <source>Reg 2 ：</source>
        <translation>寄存器2 ：</translation>
    </message>
    <message>
        <source>Reg 3 ：</source>
        <translation>寄存器3 ：</translation>
    </message>
    <message>
        <source>Reg 4 ：</source>
        <translation>寄存器4 ：</translation>
    </message>
    <message>
        <source>Reg 5 ：</source>
        <translation>寄存器5 ：</translation>
    </message>
    <message>
        <source>Reg 6 ：</source>
        <translation>寄存器6 ：</translation>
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
        <translation>电流增益</translation>
    </message>
    <message>
        <source>Synchronize</source>
        <translation>同步</translation>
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
        <translation>高级模式</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>默认</translation>
    </message>
    <message>
        <source>Send</source>
        <translation>发送</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>应用</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>关闭</translation>
    </message>
    <message>
        <source>WinRegister_C8365</source>
        <translation>C8365寄存器配置</translation>
    </message>
</context>
<context>
    <name>WinRegister_CFD455C</name>
    <message>
        <source>Short</source>
        <translation>短</translation>
    </message>
    <message>
        <source>Long</source>
        <translation>长</translation>
    </message>
    <message>
        <source>Manual</source>
        <translation>手动</translation>
    </message>
    <message>
        <source>Auto</source>
        <translation>自动</translation>
    </message>
    <message>
        <source>Falling Edge</source>
        <translation>下降沿</translation>
    </message>
    <message>
        <source>Rising Edge</source>
        <translation>上升沿</translation>
    </message>
    <message>
        <source>Mode 1</source>
        <translation>模式1</translation>
    </message>
    <message>
        <source>Mode 2</source>
        <translation>模式2</translation>
    </message>
    <message>
        <source>Quickly</source>
        <translation>快速</translation>
    </message>
    <message>
        <source>Slowly</source>
        <translation>慢速</translation>
    </message>
    <message>
        <source>Grade 1</source>
        <translation>1档</translation>
    </message>
    <message>
        <source>Grade 2</source>
        <translation>2档</translation>
    </message>
    <message>
        <source>Grade 3</source>
        <translation>3档</translation>
    </message>
    <message>
        <source>Grade 4</source>
        <translation>4档</translation>
    </message>
    <message>
        <source>Register Config %1</source>
        <translation>寄存器配置 %1</translation>
    </message>
    <message>
        <source>Tips</source>
        <translation>提示</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>错误</translation>
    </message>
    <message>
        <source>The value of register cannot be empty!</source>
        <translation>寄存器的值不能为空！</translation>
    </message>
    <message>
        <source>Parameters sent successfully!</source>
        <translation>参数发送成功！</translation>
    </message>
    <message>
        <source>Parameters sending failed!
Error : </source>
        <translation>参数发送失败！
错误：</translation>
    </message>
    <message>
        <source>Nothing was sent: this driver chip has no register data to send.</source>
        <translation>未发送任何数据：该驱动芯片没有需要发送的寄存器数据。</translation>
    </message>
    <message>
        <source>Are you sure you want to restore to the default valuse?</source>
        <translation>确定要恢复默认值吗？</translation>
    </message>
    <message>
        <source>Normal Mode</source>
        <translation>普通模式</translation>
    </message>
    <message>
        <source>Advanced Mode</source>
        <translation>高级模式</translation>
    </message>
    <message>
        <source>Question</source>
        <translation>询问</translation>
    </message>
</context>
<context>
    <name>WinRegister_CFD455CClass</name>
    <message>
        <source>Enabled</source>
        <translation>使能</translation>
    </message>
    <message>
        <source>Low Grays Smooth Improvement ：</source>
        <translation>低灰平滑改善 ：</translation>
    </message>
    <message>
        <source>Low Grayscale Compensation ：</source>
        <translation>低灰补偿 ：</translation>
    </message>
    <message>
        <source>Low Grayscale Scattering Mode ：</source>
        <translation>低灰打散模式 ：</translation>
    </message>
    <message>
        <source>Column Ghost Elimination Enhance ：</source>
        <translation>列消影增强 ：</translation>
    </message>
    <message>
        <source>Column Ghost Elimination Offset ：</source>
        <translation>列消影偏移 ：</translation>
    </message>
    <message>
        <source>Column Ghost Elimination Time ：</source>
        <translation>列消影时间 ：</translation>
    </message>
    <message>
        <source>Pre Drive Enable ：</source>
        <translation>预驱动使能 ：</translation>
    </message>
    <message>
        <source>Pre Drive Time ：</source>
        <translation>预驱动时间 ：</translation>
    </message>
    <message>
        <source>Pre Drive Mode ：</source>
        <translation>预驱动模式 ：</translation>
    </message>
    <message>
        <source>Coupling Optimization Enable ：</source>
        <translation>耦合优化使能 ：</translation>
    </message>
    <message>
        <source>Coupling Optimization Mode ：</source>
        <translation>耦合优化模式 ：</translation>
    </message>
    <message>
        <source>Coupling Optimization Offset ：</source>
        <translation>耦合优化偏移 ：</translation>
    </message>
    <message>
        <source>Coupling Optimization Scope ：</source>
        <translation>耦合优化范围 ：</translation>
    </message>
    <message>
        <source>Wake Up Settings ：</source>
        <translation>唤醒设置 ：</translation>
    </message>
    <message>
        <source>Data Output Mode ：</source>
        <translation>数据输出模式 ：</translation>
    </message>
    <message>
        <source>Scan Mode ：</source>
        <translation>扫描模式 ：</translation>
    </message>
    <message>
        <source>Starting Mode ：</source>
        <translation>启动模式 ：</translation>
    </message>
    <message>
        <source>Current Level ：</source>
        <translation>电流档位 ：</translation>
    </message>
    <message>
        <source>Voltage Inflection ：</source>
        <translation>电压拐点 ：</translation>
    </message>
    <message>
        <source>Delay 0 ：</source>
        <translation>延时0 ：</translation>
    </message>
    <message>
        <source>Delay 1 ：</source>
        <translation>延时1 ：</translation>
    </message>
    <message>
        <source>Dynamic Energy-Saving ：</source>
        <translation>动态节能 ：</translation>
    </message>
    <message>
        <source>Reg 1 ：</source>
        <translation>寄存器1 ：</translation>
    </message>
    <message>
        <source>Reg 2 ：</source>
        <translation>寄存器2 ：</translation>
    </message>
    <message>
        <source>Reg 3 ：</source>
        <translation>寄存器3 ：</translation>
    </message>
    <message>
        <source>Reg 4A ：</source>
        <translation>寄存器4A ：</translation>
    </message>
    <message>
        <source>Reg 4B ：</source>
        <translation>寄存器4B ：</translation>
    </message>
    <message>
        <source>WinRegister_CFD455C</source>
        <translation>CFD455C寄存器配置</translation>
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
        <translation>电流增益</translation>
    </message>
    <message>
        <source>Synchronize</source>
        <translation>同步</translation>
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
        <translation>高级模式</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>默认</translation>
    </message>
    <message>
        <source>Send</source>
        <translation>发送</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>应用</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>关闭</translation>
    </message>
</context>
<context>
    <name>WinRegister_DP3153</name>
    <message>
        <source>Effect First</source>
        <translation>效果优先</translation>
    </message>
    <message>
        <source>Blackout Energy Saving</source>
        <translation>黑屏节能</translation>
    </message>
    <message>
        <source>Low Power First</source>
        <translation>低功耗优先</translation>
    </message>
    <message>
        <source>Dynamic Energy Saving</source>
        <translation>动态节能</translation>
    </message>
    <message>
        <source>Register Config DP3153</source>
        <translation>寄存器配置 DP3153</translation>
    </message>
    <message>
        <source>Tips</source>
        <translation>提示</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>错误</translation>
    </message>
    <message>
        <source>The value of register cannot be empty!</source>
        <translation>寄存器的值不能为空！</translation>
    </message>
    <message>
        <source>Parameters sent successfully!</source>
        <translation>参数发送成功！</translation>
    </message>
    <message>
        <source>Parameters sending failed!
Error : </source>
        <translation>参数发送失败！
错误：</translation>
    </message>
    <message>
        <source>Nothing was sent: this driver chip has no register data to send.</source>
        <translation>未发送任何数据：该驱动芯片没有需要发送的寄存器数据。</translation>
    </message>
    <message>
        <source>Are you sure you want to restore to the default valuse?</source>
        <translation>确定要恢复默认值吗？</translation>
    </message>
    <message>
        <source>Normal Mode</source>
        <translation>普通模式</translation>
    </message>
    <message>
        <source>Advanced Mode</source>
        <translation>高级模式</translation>
    </message>
    <message>
        <source>Question</source>
        <translation>询问</translation>
    </message>
</context>
<context>
    <name>WinRegister_DP3153Class</name>
    <message>
        <source>Enabled</source>
        <translation>使能</translation>
    </message>
    <message>
        <source>Current Output(mA) ：</source>
        <translation>电流输出(mA) ：</translation>
    </message>
    <message>
        <source>Voltage Inflection（V） ：</source>
        <translation>电压拐点（V） ：</translation>
    </message>
    <message>
        <source>Low Grayscale Spots ：</source>
        <translation>低灰坑点 ：</translation>
    </message>
    <message>
        <source>Gamma Smoothing Level ：</source>
        <translation>Gamma平滑等级 ：</translation>
    </message>
    <message>
        <source>Ghost Elimination Level ：</source>
        <translation>消影等级 ：</translation>
    </message>
    <message>
        <source>Ghost Elimination Moment ：</source>
        <translation>消影时刻 ：</translation>
    </message>
    <message>
        <source>Ghost Elimination Time ：</source>
        <translation>消影时间 ：</translation>
    </message>
    <message>
        <source>Low Gray Enhancement ：</source>
        <translation>低灰增强 ：</translation>
    </message>
    <message>
        <source>Coupling Enable ：</source>
        <translation>耦合使能 ：</translation>
    </message>
    <message>
        <source>Coupling Enhance Mode ：</source>
        <translation>耦合增强模式 ：</translation>
    </message>
    <message>
        <source>Coupling Level ：</source>
        <translation>耦合等级 ：</translation>
    </message>
    <message>
        <source>Coupling Coefficient ：</source>
        <translation>耦合系数 ：</translation>
    </message>
    <message>
        <source>Coupling Optimization 1 ：</source>
        <translation>耦合优化1 ：</translation>
    </message>
    <message>
        <source>Coupling Optimization 2 ：</source>
        <translation>耦合优化2 ：</translation>
    </message>
    <message>
        <source>Energy Saving Mode ：</source>
        <translation>节能模式 ：</translation>
    </message>
    <message>
        <source>Reg 1 ：</source>
        <translation>寄存器1 ：</translation>
    </message>
    <message>
        <source>Reg 2 ：</source>
        <translation>寄存器2 ：</translation>
    </message>
    <message>
        <source>Reg 3 ：</source>
        <translation>寄存器3 ：</translation>
    </message>
    <message>
        <source>Reg 4 ：</source>
        <translation>寄存器4 ：</translation>
    </message>
    <message>
        <source>Reg 5 ：</source>
        <translation>寄存器5 ：</translation>
    </message>
    <message>
        <source>Reg 6 ：</source>
        <translation>寄存器6 ：</translation>
    </message>
    <message>
        <source>Reg 7 ：</source>
        <translation>寄存器7 ：</translation>
    </message>
    <message>
        <source>Reg 8 ：</source>
        <translation>寄存器8 ：</translation>
    </message>
    <message>
        <source>Reg 9 ：</source>
        <translation>寄存器9 ：</translation>
    </message>
    <message>
        <source>Reg 10 ：</source>
        <translation>寄存器10 ：</translation>
    </message>
    <message>
        <source>Reg 11 ：</source>
        <translation>寄存器11 ：</translation>
    </message>
    <message>
        <source>Reg 12 ：</source>
        <translation>寄存器12 ：</translation>
    </message>
    <message>
        <source>Reg 13 ：</source>
        <translation>寄存器13 ：</translation>
    </message>
    <message>
        <source>Reg 14 ：</source>
        <translation>寄存器14 ：</translation>
    </message>
    <message>
        <source>Reg 15 ：</source>
        <translation>寄存器15 ：</translation>
    </message>
    <message>
        <source>Reg 16 ：</source>
        <translation>寄存器16 ：</translation>
    </message>
    <message>
        <source>Reg 17 ：</source>
        <translation>寄存器17 ：</translation>
    </message>
    <message>
        <source>Reg 18 ：</source>
        <translation>寄存器18 ：</translation>
    </message>
    <message>
        <source>Reg 19 ：</source>
        <translation>寄存器19 ：</translation>
    </message>
    <message>
        <source>Reg 20 ：</source>
        <translation>寄存器20 ：</translation>
    </message>
    <message>
        <source>Reg 21 ：</source>
        <translation>寄存器21 ：</translation>
    </message>
    <message>
        <source>WinRegister_DP3153</source>
        <translation>DP3153寄存器配置</translation>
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
        <translation>电流增益</translation>
    </message>
    <message>
        <source>Synchronize</source>
        <translation>同步</translation>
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
        <translation>高级模式</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>默认</translation>
    </message>
    <message>
        <source>Send</source>
        <translation>发送</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>应用</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>关闭</translation>
    </message>
</context>
<context>
    <name>WinRegister_DP3264</name>
    <message>
        <source>Effect First</source>
        <translation>效果优先</translation>
    </message>
    <message>
        <source>Blackout Energy Saving</source>
        <translation>黑屏节能</translation>
    </message>
    <message>
        <source>Low Power First</source>
        <translation>低功耗优先</translation>
    </message>
    <message>
        <source>Synchronous Mode</source>
        <translation>同步模式</translation>
    </message>
    <message>
        <source>Asynchronous Mode</source>
        <translation>异步模式</translation>
    </message>
    <message>
        <source>Dynamic Energy Saving</source>
        <translation>动态节能</translation>
    </message>
    <message>
        <source>Register Config %1</source>
        <translation>寄存器配置 %1</translation>
    </message>
    <message>
        <source>Tips</source>
        <translation>提示</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>错误</translation>
    </message>
    <message>
        <source>The value of register cannot be empty!</source>
        <translation>寄存器的值不能为空！</translation>
    </message>
    <message>
        <source>Parameters sent successfully!</source>
        <translation>参数发送成功！</translation>
    </message>
    <message>
        <source>Parameters sending failed!
Error : </source>
        <translation>参数发送失败！
错误：</translation>
    </message>
    <message>
        <source>Nothing was sent: this driver chip has no register data to send.</source>
        <translation>未发送任何数据：该驱动芯片没有需要发送的寄存器数据。</translation>
    </message>
    <message>
        <source>Are you sure you want to restore to the default valuse?</source>
        <translation>确定要恢复默认值吗？</translation>
    </message>
    <message>
        <source>Normal Mode</source>
        <translation>普通模式</translation>
    </message>
    <message>
        <source>Advanced Mode</source>
        <translation>高级模式</translation>
    </message>
    <message>
        <source>Question</source>
        <translation>询问</translation>
    </message>
</context>
<context>
    <name>WinRegister_DP3264Class</name>
    <message>
        <source>Open</source>
        <translation>开启</translation>
    </message>
    <message>
        <source>Voltage Inflection（V） ：</source>
        <translation>电压拐点（V） ：</translation>
    </message>
    <message>
        <source>Current Output(mA) ：</source>
        <translation>电流输出(mA) ：</translation>
    </message>
    <message>
        <source>Low Grayscale Spots ：</source>
        <translation>低灰坑点 ：</translation>
    </message>
    <message>
        <source>Gamma Smoothing Level ：</source>
        <translation>Gamma平滑等级 ：</translation>
    </message>
    <message>
        <source>Ghost Elimination Level ：</source>
        <translation>消影等级 ：</translation>
    </message>
    <message>
        <source>Ghost Elimination Moment ：</source>
        <translation>消影时刻 ：</translation>
    </message>
    <message>
        <source>Ghost Elimination Time ：</source>
        <translation>消影时间 ：</translation>
    </message>
    <message>
        <source>Coupling Enhance Mode ：</source>
        <translation>耦合增强模式 ：</translation>
    </message>
    <message>
        <source>Coupling Enable ：</source>
        <translation>耦合使能 ：</translation>
    </message>
    <message>
        <source>Coupling Level ：</source>
        <translation>耦合等级 ：</translation>
    </message>
    <message>
        <source>Coupling Coefficient ：</source>
        <translation>耦合系数 ：</translation>
    </message>
    <message>
        <source>Energy Saving Mode ：</source>
        <translation>节能模式 ：</translation>
    </message>
    <message>
        <source>High Grayscale Refresh ：</source>
        <translation>高灰刷新 ：</translation>
    </message>
    <message>
        <source>Reg 1 ：</source>
        <translation>寄存器1 ：</translation>
    </message>
    <message>
        <source>Reg 2 ：</source>
        <translation>寄存器2 ：</translation>
    </message>
    <message>
        <source>Reg 3 ：</source>
        <translation>寄存器3 ：</translation>
    </message>
    <message>
        <source>Reg 4 ：</source>
        <translation>寄存器4 ：</translation>
    </message>
    <message>
        <source>Reg 5 ：</source>
        <translation>寄存器5 ：</translation>
    </message>
    <message>
        <source>Reg 6 ：</source>
        <translation>寄存器6 ：</translation>
    </message>
    <message>
        <source>Reg 7 ：</source>
        <translation>寄存器7 ：</translation>
    </message>
    <message>
        <source>Reg 8 ：</source>
        <translation>寄存器8 ：</translation>
    </message>
    <message>
        <source>Reg 9 ：</source>
        <translation>寄存器9 ：</translation>
    </message>
    <message>
        <source>Reg 10 ：</source>
        <translation>寄存器10 ：</translation>
    </message>
    <message>
        <source>Reg 11 ：</source>
        <translation>寄存器11 ：</translation>
    </message>
    <message>
        <source>Reg 12 ：</source>
        <translation>寄存器12 ：</translation>
    </message>
    <message>
        <source>Reg 13 ：</source>
        <translation>寄存器13 ：</translation>
    </message>
    <message>
        <source>WinRegister_DP3264</source>
        <translation>DP3264寄存器配置</translation>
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
        <translation>电流增益</translation>
    </message>
    <message>
        <source>Synchronize</source>
        <translation>同步</translation>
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
        <translation>高级模式</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>默认</translation>
    </message>
    <message>
        <source>Send</source>
        <translation>发送</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>应用</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>关闭</translation>
    </message>
</context>
<context>
    <name>WinRegister_DP3265</name>
    <message>
        <source>Effect First</source>
        <translation>效果优先</translation>
    </message>
    <message>
        <source>Blackout Energy Saving</source>
        <translation>黑屏节能</translation>
    </message>
    <message>
        <source>Low Power First</source>
        <translation>低功耗优先</translation>
    </message>
    <message>
        <source>Synchronous Mode</source>
        <translation>同步模式</translation>
    </message>
    <message>
        <source>Asynchronous Mode</source>
        <translation>异步模式</translation>
    </message>
    <message>
        <source>Dynamic Energy Saving</source>
        <translation>动态节能</translation>
    </message>
    <message>
        <source>Register Config %1</source>
        <translation>寄存器配置 %1</translation>
    </message>
    <message>
        <source>Tips</source>
        <translation>提示</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>错误</translation>
    </message>
    <message>
        <source>The value of register cannot be empty!</source>
        <translation>寄存器的值不能为空！</translation>
    </message>
    <message>
        <source>Parameters sent successfully!</source>
        <translation>参数发送成功！</translation>
    </message>
    <message>
        <source>Parameters sending failed!
Error : </source>
        <translation>参数发送失败！
错误：</translation>
    </message>
    <message>
        <source>Nothing was sent: this driver chip has no register data to send.</source>
        <translation>未发送任何数据：该驱动芯片没有需要发送的寄存器数据。</translation>
    </message>
    <message>
        <source>Are you sure you want to restore to the default valuse?</source>
        <translation>确定要恢复默认值吗？</translation>
    </message>
    <message>
        <source>Normal Mode</source>
        <translation>普通模式</translation>
    </message>
    <message>
        <source>Advanced Mode</source>
        <translation>高级模式</translation>
    </message>
    <message>
        <source>Question</source>
        <translation>询问</translation>
    </message>
</context>
<context>
    <name>WinRegister_DP3265Class</name>
    <message>
        <source>Open</source>
        <translation>开启</translation>
    </message>
    <message>
        <source>Voltage Inflection（V） ：</source>
        <translation>电压拐点（V） ：</translation>
    </message>
    <message>
        <source>Current Output(mA) ：</source>
        <translation>电流输出(mA) ：</translation>
    </message>
    <message>
        <source>Low Grayscale Spots ：</source>
        <translation>低灰坑点 ：</translation>
    </message>
    <message>
        <source>Gamma Smoothing Level ：</source>
        <translation>Gamma平滑等级 ：</translation>
    </message>
    <message>
        <source>Ghost Elimination Level ：</source>
        <translation>消影等级 ：</translation>
    </message>
    <message>
        <source>Ghost Elimination Moment ：</source>
        <translation>消影时刻 ：</translation>
    </message>
    <message>
        <source>Ghost Elimination Time ：</source>
        <translation>消影时间 ：</translation>
    </message>
    <message>
        <source>Coupling Enhance Mode ：</source>
        <translation>耦合增强模式 ：</translation>
    </message>
    <message>
        <source>Coupling Enable ：</source>
        <translation>耦合使能 ：</translation>
    </message>
    <message>
        <source>Coupling Level ：</source>
        <translation>耦合等级 ：</translation>
    </message>
    <message>
        <source>Coupling Coefficient ：</source>
        <translation>耦合系数 ：</translation>
    </message>
    <message>
        <source>Coupling 1 ：</source>
        <translation>耦合1 ：</translation>
    </message>
    <message>
        <source>Low Gray Enhancement ：</source>
        <translation>低灰增强 ：</translation>
    </message>
    <message>
        <source>Energy Saving Mode ：</source>
        <translation>节能模式 ：</translation>
    </message>
    <message>
        <source>High Grayscale Refresh ：</source>
        <translation>高灰刷新 ：</translation>
    </message>
    <message>
        <source>Reg 1 ：</source>
        <translation>寄存器1 ：</translation>
    </message>
    <message>
        <source>Reg 2 ：</source>
        <translation>寄存器2 ：</translation>
    </message>
    <message>
        <source>Reg 3 ：</source>
        <translation>寄存器3 ：</translation>
    </message>
    <message>
        <source>Reg 4 ：</source>
        <translation>寄存器4 ：</translation>
    </message>
    <message>
        <source>Reg 5 ：</source>
        <translation>寄存器5 ：</translation>
    </message>
    <message>
        <source>Reg 6 ：</source>
        <translation>寄存器6 ：</translation>
    </message>
    <message>
        <source>Reg 7 ：</source>
        <translation>寄存器7 ：</translation>
    </message>
    <message>
        <source>Reg 8 ：</source>
        <translation>寄存器8 ：</translation>
    </message>
    <message>
        <source>Reg 9 ：</source>
        <translation>寄存器9 ：</translation>
    </message>
    <message>
        <source>Reg 10 ：</source>
        <translation>寄存器10 ：</translation>
    </message>
    <message>
        <source>Reg 11 ：</source>
        <translation>寄存器11 ：</translation>
    </message>
    <message>
        <source>Reg 12 ：</source>
        <translation>寄存器12 ：</translation>
    </message>
    <message>
        <source>Reg 13 ：</source>
        <translation>寄存器13 ：</translation>
    </message>
    <message>
        <source>WinRegister_DP3265</source>
        <translation>DP3265寄存器配置</translation>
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
        <translation>电流增益</translation>
    </message>
    <message>
        <source>Synchronize</source>
        <translation>同步</translation>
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
        <translation>高级模式</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>默认</translation>
    </message>
    <message>
        <source>Send</source>
        <translation>发送</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>应用</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>关闭</translation>
    </message>
</context>
<context>
    <name>WinRegister_FM6363</name>
    <message>
        <source>Register Config FM6363</source>
        <translation>寄存器配置 FM6363</translation>
    </message>
    <message>
        <source>Tips</source>
        <translation>提示</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>错误</translation>
    </message>
    <message>
        <source>The value of register cannot be empty!</source>
        <translation>寄存器的值不能为空！</translation>
    </message>
    <message>
        <source>Parameters sent successfully!</source>
        <translation>参数发送成功！</translation>
    </message>
    <message>
        <source>Parameters sending failed!
Error : </source>
        <translation>参数发送失败！
错误：</translation>
    </message>
    <message>
        <source>Nothing was sent: this driver chip has no register data to send.</source>
        <translation>未发送任何数据：该驱动芯片没有需要发送的寄存器数据。</translation>
    </message>
    <message>
        <source>Are you sure you want to restore to the default valuse?</source>
        <translation>确定要恢复默认值吗？</translation>
    </message>
    <message>
        <source>Normal Mode</source>
        <translation>普通模式</translation>
    </message>
    <message>
        <source>Advanced Mode</source>
        <translation>高级模式</translation>
    </message>
    <message>
        <source>Question</source>
        <translation>询问</translation>
    </message>
</context>
<context>
    <name>WinRegister_FM6363Class</name>
    <message>
        <source>Enabled</source>
        <translation>使能</translation>
    </message>
    <message>
        <source>Lower Ghost Elimination Level ：</source>
        <translation>下消影等级 ：</translation>
    </message>
    <message>
        <source>Low Gray Color Cast Compensation ：</source>
        <translation>低灰偏色补偿 ：</translation>
    </message>
    <message>
        <source>First Scan Of Dim Compensation ：</source>
        <translation>首扫偏暗补偿 ：</translation>
    </message>
    <message>
        <source>Channel Staggering ：</source>
        <translation>通道错开 ：</translation>
    </message>
    <message>
        <source>Coupling Optimization ：</source>
        <translation>耦合优化 ：</translation>
    </message>
    <message>
        <source>Channel Opening Speed ：</source>
        <translation>通道开启速度 ：</translation>
    </message>
    <message>
        <source>Channel Closing Speed ：</source>
        <translation>通道关闭速度 ：</translation>
    </message>
    <message>
        <source>Text Ghosting Elimination ：</source>
        <translation>文字残影消除 ：</translation>
    </message>
    <message>
        <source>Low Grayscale Spots Improvement ：</source>
        <translation>低灰坑点改善 ：</translation>
    </message>
    <message>
        <source>Cross-Board Coupling Optimization ：</source>
        <translation>跨板耦合优化 ：</translation>
    </message>
    <message>
        <source>Ghost Elimination Enhancement ：</source>
        <translation>消影增强 ：</translation>
    </message>
    <message>
        <source>Clampling Enhancement ：</source>
        <translation>钳位增强 ：</translation>
    </message>
    <message>
        <source>Reg 1 ：</source>
        <translation>寄存器1 ：</translation>
    </message>
    <message>
        <source>Reg 2 ：</source>
        <translation>寄存器2 ：</translation>
    </message>
    <message>
        <source>Reg 3 ：</source>
        <translation>寄存器3 ：</translation>
    </message>
    <message>
        <source>Reg 4 ：</source>
        <translation>寄存器4 ：</translation>
    </message>
    <message>
        <source>Reg 5 ：</source>
        <translation>寄存器5 ：</translation>
    </message>
    <message>
        <source>WinRegister_FM6363</source>
        <translation>FM6363寄存器配置</translation>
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
        <translation>电流增益</translation>
    </message>
    <message>
        <source>Synchronize</source>
        <translation>同步</translation>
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
        <translation>高级模式</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>默认</translation>
    </message>
    <message>
        <source>Send</source>
        <translation>发送</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>应用</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>关闭</translation>
    </message>
</context>
<context>
    <name>WinRegister_HX8863</name>
    <message>
        <source>Register Config %1</source>
        <translation>寄存器配置 %1</translation>
    </message>
    <message>
        <source>Tips</source>
        <translation>提示</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>错误</translation>
    </message>
    <message>
        <source>The value of register cannot be empty!</source>
        <translation>寄存器的值不能为空！</translation>
    </message>
    <message>
        <source>Parameters sent successfully!</source>
        <translation>参数发送成功！</translation>
    </message>
    <message>
        <source>Parameters sending failed!
Error : </source>
        <translation>参数发送失败！
错误：</translation>
    </message>
    <message>
        <source>Nothing was sent: this driver chip has no register data to send.</source>
        <translation>未发送任何数据：该驱动芯片没有需要发送的寄存器数据。</translation>
    </message>
    <message>
        <source>Are you sure you want to restore to the default valuse?</source>
        <translation>确定要恢复默认值吗？</translation>
    </message>
    <message>
        <source>Normal Mode</source>
        <translation>普通模式</translation>
    </message>
    <message>
        <source>Advanced Mode</source>
        <translation>高级模式</translation>
    </message>
    <message>
        <source>Question</source>
        <translation>询问</translation>
    </message>
</context>
<context>
    <name>WinRegister_HX8863Class</name>
    <message>
        <source>Ghost Elimination Level ：</source>
        <translation>消影等级 ：</translation>
    </message>
    <message>
        <source>Clamp Adjustment Time ：</source>
        <translation>钳位调节时间 ：</translation>
    </message>
    <message>
        <source>First Row Offset Level ：</source>
        <translation>首行偏移等级 ：</translation>
    </message>
    <message>
        <source>Low Gray Optimization ：</source>
        <translation>低灰优化 ：</translation>
    </message>
    <message>
        <source>Low Gray Compensation ：</source>
        <translation>低灰补偿 ：</translation>
    </message>
    <message>
        <source>Coupling Optimization 1 ：</source>
        <translation>耦合优化1 ：</translation>
    </message>
    <message>
        <source>Coupling Optimization 2 ：</source>
        <translation>耦合优化2 ：</translation>
    </message>
    <message>
        <source>Coupling Enhancement ：</source>
        <translation>耦合增强 ：</translation>
    </message>
    <message>
        <source>Voltage Inflection ：</source>
        <translation>电压拐点 ：</translation>
    </message>
    <message>
        <source>Energy Saving Mode ：</source>
        <translation>节能模式 ：</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>开启</translation>
    </message>
    <message>
        <source>Reg 1 ：</source>
        <translation>寄存器1 ：</translation>
    </message>
    <message>
        <source>Reg 2 ：</source>
        <translation>寄存器2 ：</translation>
    </message>
    <message>
        <source>Reg 3 ：</source>
        <translation>寄存器3 ：</translation>
    </message>
    <message>
        <source>Reg 4 ：</source>
        <translation>寄存器4 ：</translation>
    </message>
    <message>
        <source>Reg 5 ：</source>
        <translation>寄存器5 ：</translation>
    </message>
    <message>
        <source>Reg 6 ：</source>
        <translation>寄存器6 ：</translation>
    </message>
    <message>
        <source>Reg 7 ：</source>
        <translation>寄存器7 ：</translation>
    </message>
    <message>
        <source>Reg 8 ：</source>
        <translation>寄存器8 ：</translation>
    </message>
    <message>
        <source>Reg 9 ：</source>
        <translation>寄存器9 ：</translation>
    </message>
    <message>
        <source>Reg 10 ：</source>
        <translation>寄存器10 ：</translation>
    </message>
    <message>
        <source>Reg 11 ：</source>
        <translation>寄存器11 ：</translation>
    </message>
    <message>
        <source>WinRegister_HX8863</source>
        <translation>HX8863寄存器配置</translation>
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
        <translation>电流增益</translation>
    </message>
    <message>
        <source>Synchronize</source>
        <translation>同步</translation>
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
        <translation>高级模式</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>默认</translation>
    </message>
    <message>
        <source>Send</source>
        <translation>发送</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>应用</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>关闭</translation>
    </message>
</context>
<context>
    <name>WinRegister_ICN1063</name>
    <message>
        <source>Register Config ICN1063</source>
        <translation>寄存器配置 ICN1063</translation>
    </message>
    <message>
        <source>Tips</source>
        <translation>提示</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>错误</translation>
    </message>
    <message>
        <source>The value of register cannot be empty!</source>
        <translation>寄存器的值不能为空！</translation>
    </message>
    <message>
        <source>Parameters sent successfully!</source>
        <translation>参数发送成功！</translation>
    </message>
    <message>
        <source>Parameters sending failed!
Error : </source>
        <translation>参数发送失败！
错误：</translation>
    </message>
    <message>
        <source>Nothing was sent: this driver chip has no register data to send.</source>
        <translation>未发送任何数据：该驱动芯片没有需要发送的寄存器数据。</translation>
    </message>
    <message>
        <source>Are you sure you want to restore to the default valuse?</source>
        <translation>确定要恢复默认值吗？</translation>
    </message>
    <message>
        <source>Normal Mode</source>
        <translation>普通模式</translation>
    </message>
    <message>
        <source>Advanced Mode</source>
        <translation>高级模式</translation>
    </message>
    <message>
        <source>Question</source>
        <translation>询问</translation>
    </message>
</context>
<context>
    <name>WinRegister_ICN1063Class</name>
    <message>
        <source>Open</source>
        <translation>开启</translation>
    </message>
    <message>
        <source>Ghost Elimination Level ：</source>
        <translation>消影等级 ：</translation>
    </message>
    <message>
        <source>First Row Dark Offset ：</source>
        <translation>首行偏暗偏移 ：</translation>
    </message>
    <message>
        <source>Low Gray Compensation ：</source>
        <translation>低灰补偿 ：</translation>
    </message>
    <message>
        <source>Coupling Optimization 1 ：</source>
        <translation>耦合优化1 ：</translation>
    </message>
    <message>
        <source>Coupling Optimization 2 ：</source>
        <translation>耦合优化2 ：</translation>
    </message>
    <message>
        <source>Voltage Inflection ：</source>
        <translation>电压拐点 ：</translation>
    </message>
    <message>
        <source>Slow Opening ：</source>
        <translation>缓开启 ：</translation>
    </message>
    <message>
        <source>Low Grayscale Smoothing ：</source>
        <translation>低灰平滑 ：</translation>
    </message>
    <message>
        <source>Reg 1 ：</source>
        <translation>寄存器1 ：</translation>
    </message>
    <message>
        <source>Reg 2 ：</source>
        <translation>寄存器2 ：</translation>
    </message>
    <message>
        <source>Reg 3 ：</source>
        <translation>寄存器3 ：</translation>
    </message>
    <message>
        <source>Reg 4 ：</source>
        <translation>寄存器4 ：</translation>
    </message>
    <message>
        <source>Reg 5 ：</source>
        <translation>寄存器5 ：</translation>
    </message>
    <message>
        <source>Reg 6 ：</source>
        <translation>寄存器6 ：</translation>
    </message>
    <message>
        <source>Reg 7 ：</source>
        <translation>寄存器7 ：</translation>
    </message>
    <message>
        <source>Reg 8 ：</source>
        <translation>寄存器8 ：</translation>
    </message>
    <message>
        <source>Reg 9 ：</source>
        <translation>寄存器9 ：</translation>
    </message>
    <message>
        <source>Reg 10 ：</source>
        <translation>寄存器10 ：</translation>
    </message>
    <message>
        <source>Reg 11 ：</source>
        <translation>寄存器11 ：</translation>
    </message>
    <message>
        <source>Reg 12 ：</source>
        <translation>寄存器12 ：</translation>
    </message>
    <message>
        <source>Reg 13 ：</source>
        <translation>寄存器13 ：</translation>
    </message>
    <message>
        <source>Reg 14 ：</source>
        <translation>寄存器14 ：</translation>
    </message>
    <message>
        <source>Reg 15 ：</source>
        <translation>寄存器15 ：</translation>
    </message>
    <message>
        <source>Reg 16 ：</source>
        <translation>寄存器16 ：</translation>
    </message>
    <message>
        <source>WinRegister_ICN1063</source>
        <translation>ICN1063寄存器配置</translation>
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
        <translation>电流增益</translation>
    </message>
    <message>
        <source>Synchronize</source>
        <translation>同步</translation>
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
        <translation>高级模式</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>默认</translation>
    </message>
    <message>
        <source>Send</source>
        <translation>发送</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>应用</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>关闭</translation>
    </message>
</context>
<context>
    <name>WinRegister_ICN1065</name>
    <message>
        <source>Effect First</source>
        <translation>效果优先</translation>
    </message>
    <message>
        <source>Low Power First</source>
        <translation>低功耗优先</translation>
    </message>
    <message>
        <source>Register Config %1</source>
        <translation>寄存器配置 %1</translation>
    </message>
    <message>
        <source>Tips</source>
        <translation>提示</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>错误</translation>
    </message>
    <message>
        <source>The value of register cannot be empty!</source>
        <translation>寄存器的值不能为空！</translation>
    </message>
    <message>
        <source>Parameters sent successfully!</source>
        <translation>参数发送成功！</translation>
    </message>
    <message>
        <source>Parameters sending failed!
Error : </source>
        <translation>参数发送失败！
错误：</translation>
    </message>
    <message>
        <source>Nothing was sent: this driver chip has no register data to send.</source>
        <translation>未发送任何数据：该驱动芯片没有需要发送的寄存器数据。</translation>
    </message>
    <message>
        <source>Are you sure you want to restore to the default valuse?</source>
        <translation>确定要恢复默认值吗？</translation>
    </message>
    <message>
        <source>Normal Mode</source>
        <translation>普通模式</translation>
    </message>
    <message>
        <source>Advanced Mode</source>
        <translation>高级模式</translation>
    </message>
    <message>
        <source>Question</source>
        <translation>询问</translation>
    </message>
</context>
<context>
    <name>WinRegister_ICN1065Class</name>
    <message>
        <source>Ghost Elimination Level ：</source>
        <translation>消影等级 ：</translation>
    </message>
    <message>
        <source>Ghost Elimination Time ：</source>
        <translation>消影时间 ：</translation>
    </message>
    <message>
        <source>Low Gray Optimization ：</source>
        <translation>低灰优化 ：</translation>
    </message>
    <message>
        <source>First Row Offset ：</source>
        <translation>首行偏移 ：</translation>
    </message>
    <message>
        <source>First Row Offset Time ：</source>
        <translation>首行偏移时间 ：</translation>
    </message>
    <message>
        <source>Low Gray Offset ：</source>
        <translation>低灰偏移 ：</translation>
    </message>
    <message>
        <source>Coupling Optimization 1 ：</source>
        <translation>耦合优化1 ：</translation>
    </message>
    <message>
        <source>Coupling Optimization 2 ：</source>
        <translation>耦合优化2 ：</translation>
    </message>
    <message>
        <source>Voltage Inflection ：</source>
        <translation>电压拐点 ：</translation>
    </message>
    <message>
        <source>Slow Opening ：</source>
        <translation>缓开启 ：</translation>
    </message>
    <message>
        <source>Energy Saving Mode ：</source>
        <translation>节能模式 ：</translation>
    </message>
    <message>
        <source>Gradient Optimization ：</source>
        <translation>渐变优化 ：</translation>
    </message>
    <message>
        <source>Low Grayscale Smoothing ：</source>
        <translation>低灰平滑 ：</translation>
    </message>
    <message>
        <source>Current Verification ：</source>
        <translation>电流校验 ：</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>开启</translation>
    </message>
    <message>
        <source>Reg 1 ：</source>
        <translation>寄存器1 ：</translation>
    </message>
    <message>
        <source>Reg 2 ：</source>
        <translation>寄存器2 ：</translation>
    </message>
    <message>
        <source>Reg 3 ：</source>
        <translation>寄存器3 ：</translation>
    </message>
    <message>
        <source>Reg 4 ：</source>
        <translation>寄存器4 ：</translation>
    </message>
    <message>
        <source>Reg 5 ：</source>
        <translation>寄存器5 ：</translation>
    </message>
    <message>
        <source>Reg 6 ：</source>
        <translation>寄存器6 ：</translation>
    </message>
    <message>
        <source>Reg 7 ：</source>
        <translation>寄存器7 ：</translation>
    </message>
    <message>
        <source>Reg 8 ：</source>
        <translation>寄存器8 ：</translation>
    </message>
    <message>
        <source>Reg 9 ：</source>
        <translation>寄存器9 ：</translation>
    </message>
    <message>
        <source>Reg 10 ：</source>
        <translation>寄存器10 ：</translation>
    </message>
    <message>
        <source>Reg 11 ：</source>
        <translation>寄存器11 ：</translation>
    </message>
    <message>
        <source>Reg 12 ：</source>
        <translation>寄存器12 ：</translation>
    </message>
    <message>
        <source>Reg 13 ：</source>
        <translation>寄存器13 ：</translation>
    </message>
    <message>
        <source>Reg 14 ：</source>
        <translation>寄存器14 ：</translation>
    </message>
    <message>
        <source>Reg 15 ：</source>
        <translation>寄存器15 ：</translation>
    </message>
    <message>
        <source>Reg 16 ：</source>
        <translation>寄存器16 ：</translation>
    </message>
    <message>
        <source>WinRegister_ICN1065</source>
        <translation>ICN1065寄存器配置</translation>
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
        <translation>电流增益</translation>
    </message>
    <message>
        <source>Synchronize</source>
        <translation>同步</translation>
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
        <translation>高级模式</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>默认</translation>
    </message>
    <message>
        <source>Send</source>
        <translation>发送</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>应用</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>关闭</translation>
    </message>
</context>
<context>
    <name>WinRegister_ICN1065L</name>
    <message>
        <source>Mode 1</source>
        <translation>模式1</translation>
    </message>
    <message>
        <source>Mode 2</source>
        <translation>模式2</translation>
    </message>
    <message>
        <source>Mode 3</source>
        <translation>模式3</translation>
    </message>
    <message>
        <source>Effect First</source>
        <translation>效果优先</translation>
    </message>
    <message>
        <source>Performance First</source>
        <translation>性能优先</translation>
    </message>
    <message>
        <source>Low Power First</source>
        <translation>低功耗优先</translation>
    </message>
    <message>
        <source>Register Config ICN1065L</source>
        <translation>寄存器配置 ICN1065L</translation>
    </message>
    <message>
        <source>Tips</source>
        <translation>提示</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>错误</translation>
    </message>
    <message>
        <source>The value of register cannot be empty!</source>
        <translation>寄存器的值不能为空！</translation>
    </message>
    <message>
        <source>Parameters sent successfully!</source>
        <translation>参数发送成功！</translation>
    </message>
    <message>
        <source>Parameters sending failed!
Error : </source>
        <translation>参数发送失败！
错误：</translation>
    </message>
    <message>
        <source>Nothing was sent: this driver chip has no register data to send.</source>
        <translation>未发送任何数据：该驱动芯片没有需要发送的寄存器数据。</translation>
    </message>
    <message>
        <source>Are you sure you want to restore to the default valuse?</source>
        <translation>确定要恢复默认值吗？</translation>
    </message>
    <message>
        <source>Normal Mode</source>
        <translation>普通模式</translation>
    </message>
    <message>
        <source>Advanced Mode</source>
        <translation>高级模式</translation>
    </message>
    <message>
        <source>Question</source>
        <translation>询问</translation>
    </message>
</context>
<context>
    <name>WinRegister_ICN1065LClass</name>
    <message>
        <source>Open</source>
        <translation>开启</translation>
    </message>
    <message>
        <source>Ghost Elimination Level ：</source>
        <translation>消影等级 ：</translation>
    </message>
    <message>
        <source>Ghost Elimination Time ：</source>
        <translation>消影时间 ：</translation>
    </message>
    <message>
        <source>First Row Dim Compensation ：</source>
        <translation>首行偏暗补偿 ：</translation>
    </message>
    <message>
        <source>Coarse-tuning Of 1st Row Compensation ：</source>
        <translation>首行补偿粗调 ：</translation>
    </message>
    <message>
        <source>Time Of 1st Row Dim Compensation ：</source>
        <translation>首行偏暗补偿时间 ：</translation>
    </message>
    <message>
        <source>Low Grayscale Smoothing ：</source>
        <translation>低灰平滑 ：</translation>
    </message>
    <message>
        <source>Low Gray Color Cast Compensation ：</source>
        <translation>低灰偏色补偿 ：</translation>
    </message>
    <message>
        <source>Coupling Optimization 1 ：</source>
        <translation>耦合优化1 ：</translation>
    </message>
    <message>
        <source>Coupling Optimization 2 ：</source>
        <translation>耦合优化2 ：</translation>
    </message>
    <message>
        <source>Coupling Optimization Mode ：</source>
        <translation>耦合优化模式 ：</translation>
    </message>
    <message>
        <source>Coupling Enhancement ：</source>
        <translation>耦合增强 ：</translation>
    </message>
    <message>
        <source>Slow Opening ：</source>
        <translation>缓开启 ：</translation>
    </message>
    <message>
        <source>Voltage Inflection ：</source>
        <translation>电压拐点 ：</translation>
    </message>
    <message>
        <source>Energy Saving Mode ：</source>
        <translation>节能模式 ：</translation>
    </message>
    <message>
        <source>Reg 1 ：</source>
        <translation>寄存器1 ：</translation>
    </message>
    <message>
        <source>Reg 2 ：</source>
        <translation>寄存器2 ：</translation>
    </message>
    <message>
        <source>Reg 3 ：</source>
        <translation>寄存器3 ：</translation>
    </message>
    <message>
        <source>Reg 4 ：</source>
        <translation>寄存器4 ：</translation>
    </message>
    <message>
        <source>Reg 5 ：</source>
        <translation>寄存器5 ：</translation>
    </message>
    <message>
        <source>Reg 6 ：</source>
        <translation>寄存器6 ：</translation>
    </message>
    <message>
        <source>Reg 7 ：</source>
        <translation>寄存器7 ：</translation>
    </message>
    <message>
        <source>Reg 8 ：</source>
        <translation>寄存器8 ：</translation>
    </message>
    <message>
        <source>Reg 9 ：</source>
        <translation>寄存器9 ：</translation>
    </message>
    <message>
        <source>Reg 10 ：</source>
        <translation>寄存器10 ：</translation>
    </message>
    <message>
        <source>Reg 11 ：</source>
        <translation>寄存器11 ：</translation>
    </message>
    <message>
        <source>Reg 12 ：</source>
        <translation>寄存器12 ：</translation>
    </message>
    <message>
        <source>Reg 13 ：</source>
        <translation>寄存器13 ：</translation>
    </message>
    <message>
        <source>Reg 14 ：</source>
        <translation>寄存器14 ：</translation>
    </message>
    <message>
        <source>Reg 15 ：</source>
        <translation>寄存器15 ：</translation>
    </message>
    <message>
        <source>Reg 16 ：</source>
        <translation>寄存器16 ：</translation>
    </message>
    <message>
        <source>Reg 17 ：</source>
        <translation>寄存器17 ：</translation>
    </message>
    <message>
        <source>Reg 18 ：</source>
        <translation>寄存器18 ：</translation>
    </message>
    <message>
        <source>Reg 19 ：</source>
        <translation>寄存器19 ：</translation>
    </message>
    <message>
        <source>Reg 20 ：</source>
        <translation>寄存器20 ：</translation>
    </message>
    <message>
        <source>Reg 21 ：</source>
        <translation>寄存器21 ：</translation>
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
        <translation>电流增益</translation>
    </message>
    <message>
        <source>Synchronize</source>
        <translation>同步</translation>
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
        <translation>高级模式</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>默认</translation>
    </message>
    <message>
        <source>Send</source>
        <translation>发送</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>应用</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>关闭</translation>
    </message>
    <message>
        <source>WinRegister_ICN1065L</source>
        <translation>ICN1065L寄存器配置</translation>
    </message>
</context>
<context>
    <name>WinRegister_ICN1065S</name>
    <message>
        <source>Effect First</source>
        <translation>效果优先</translation>
    </message>
    <message>
        <source>Performance First</source>
        <translation>性能优先</translation>
    </message>
    <message>
        <source>Low Power First</source>
        <translation>低功耗优先</translation>
    </message>
    <message>
        <source>Register Config ICN1065S</source>
        <translation>寄存器配置 ICN1065S</translation>
    </message>
    <message>
        <source>Tips</source>
        <translation>提示</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>错误</translation>
    </message>
    <message>
        <source>The value of register cannot be empty!</source>
        <translation>寄存器的值不能为空！</translation>
    </message>
    <message>
        <source>Parameters sent successfully!</source>
        <translation>参数发送成功！</translation>
    </message>
    <message>
        <source>Parameters sending failed!
Error : </source>
        <translation>参数发送失败！
错误：</translation>
    </message>
    <message>
        <source>Nothing was sent: this driver chip has no register data to send.</source>
        <translation>未发送任何数据：该驱动芯片没有需要发送的寄存器数据。</translation>
    </message>
    <message>
        <source>Are you sure you want to restore to the default valuse?</source>
        <translation>确定要恢复默认值吗？</translation>
    </message>
    <message>
        <source>Normal Mode</source>
        <translation>普通模式</translation>
    </message>
    <message>
        <source>Advanced Mode</source>
        <translation>高级模式</translation>
    </message>
    <message>
        <source>Question</source>
        <translation>询问</translation>
    </message>
</context>
<context>
    <name>WinRegister_ICN1065SClass</name>
    <message>
        <source>Open</source>
        <translation>开启</translation>
    </message>
    <message>
        <source>Ghost Elimination Level ：</source>
        <translation>消影等级 ：</translation>
    </message>
    <message>
        <source>Ghost Elimination Time ：</source>
        <translation>消影时间 ：</translation>
    </message>
    <message>
        <source>First Scan Dim Compensation ：</source>
        <translation>首扫偏暗补偿 ：</translation>
    </message>
    <message>
        <source>Time Of 1st Scan Dim Compensation ：</source>
        <translation>首扫偏暗补偿时间 ：</translation>
    </message>
    <message>
        <source>Low Gray Color Cast Compensation ：</source>
        <translation>低灰偏色补偿 ：</translation>
    </message>
    <message>
        <source>Coupling Optimization 1 ：</source>
        <translation>耦合优化1 ：</translation>
    </message>
    <message>
        <source>Coupling Optimization 2 ：</source>
        <translation>耦合优化2 ：</translation>
    </message>
    <message>
        <source>Coupling Optimization 2 Enhancement ：</source>
        <translation>耦合优化2增强 ：</translation>
    </message>
    <message>
        <source>Slow Opening ：</source>
        <translation>缓开启 ：</translation>
    </message>
    <message>
        <source>Voltage Inflection ：</source>
        <translation>电压拐点 ：</translation>
    </message>
    <message>
        <source>Energy Saving Mode ：</source>
        <translation>节能模式 ：</translation>
    </message>
    <message>
        <source>Low Grayscale Smoothing ：</source>
        <translation>低灰平滑 ：</translation>
    </message>
    <message>
        <source>Reg 1 ：</source>
        <translation>寄存器1 ：</translation>
    </message>
    <message>
        <source>Reg 2 ：</source>
        <translation>寄存器2 ：</translation>
    </message>
    <message>
        <source>Reg 3 ：</source>
        <translation>寄存器3 ：</translation>
    </message>
    <message>
        <source>Reg 4 ：</source>
        <translation>寄存器4 ：</translation>
    </message>
    <message>
        <source>Reg 5 ：</source>
        <translation>寄存器5 ：</translation>
    </message>
    <message>
        <source>Reg 6 ：</source>
        <translation>寄存器6 ：</translation>
    </message>
    <message>
        <source>Reg 7 ：</source>
        <translation>寄存器7 ：</translation>
    </message>
    <message>
        <source>Reg 8 ：</source>
        <translation>寄存器8 ：</translation>
    </message>
    <message>
        <source>Reg 9 ：</source>
        <translation>寄存器9 ：</translation>
    </message>
    <message>
        <source>Reg 10 ：</source>
        <translation>寄存器10 ：</translation>
    </message>
    <message>
        <source>Reg 11 ：</source>
        <translation>寄存器11 ：</translation>
    </message>
    <message>
        <source>Reg 12 ：</source>
        <translation>寄存器12 ：</translation>
    </message>
    <message>
        <source>Reg 13 ：</source>
        <translation>寄存器13 ：</translation>
    </message>
    <message>
        <source>Reg 14 ：</source>
        <translation>寄存器14 ：</translation>
    </message>
    <message>
        <source>Reg 15 ：</source>
        <translation>寄存器15 ：</translation>
    </message>
    <message>
        <source>Reg 16 ：</source>
        <translation>寄存器16 ：</translation>
    </message>
    <message>
        <source>Reg 17 ：</source>
        <translation>寄存器17 ：</translation>
    </message>
    <message>
        <source>Reg 18 ：</source>
        <translation>寄存器18 ：</translation>
    </message>
    <message>
        <source>Reg 19 ：</source>
        <translation>寄存器19 ：</translation>
    </message>
    <message>
        <source>Reg 20 ：</source>
        <translation>寄存器20 ：</translation>
    </message>
    <message>
        <source>Reg 21 ：</source>
        <translation>寄存器21 ：</translation>
    </message>
    <message>
        <source>Reg 22 ：</source>
        <translation>寄存器22 ：</translation>
    </message>
    <message>
        <source>Reg 23 ：</source>
        <translation>寄存器23 ：</translation>
    </message>
    <message>
        <source>Reg 24 ：</source>
        <translation>寄存器24 ：</translation>
    </message>
    <message>
        <source>Reg 25 ：</source>
        <translation>寄存器25 ：</translation>
    </message>
    <message>
        <source>Reg 26 ：</source>
        <translation>寄存器26 ：</translation>
    </message>
    <message>
        <source>Reg 27 ：</source>
        <translation>寄存器27 ：</translation>
    </message>
    <message>
        <source>Reg 28 ：</source>
        <translation>寄存器28 ：</translation>
    </message>
    <message>
        <source>Reg 29 ：</source>
        <translation>寄存器29 ：</translation>
    </message>
    <message>
        <source>Reg 30 ：</source>
        <translation>寄存器30 ：</translation>
    </message>
    <message>
        <source>Reg 31 ：</source>
        <translation>寄存器31 ：</translation>
    </message>
    <message>
        <source>Reg 32 ：</source>
        <translation>寄存器32 ：</translation>
    </message>
    <message>
        <source>Reg 33 ：</source>
        <translation>寄存器33 ：</translation>
    </message>
    <message>
        <source>Reg 34 ：</source>
        <translation>寄存器34 ：</translation>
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
        <translation>电流增益</translation>
    </message>
    <message>
        <source>Synchronize</source>
        <translation>同步</translation>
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
        <translation>高级模式</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>默认</translation>
    </message>
    <message>
        <source>Send</source>
        <translation>发送</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>应用</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>关闭</translation>
    </message>
    <message>
        <source>WinRegister_ICN1065S</source>
        <translation>ICN1065S寄存器配置</translation>
    </message>
</context>
<context>
    <name>WinRegister_ICN2038S</name>
    <message>
        <source>Register Config ICN2038s </source>
        <translation>寄存器配置 ICN2038s </translation>
    </message>
    <message>
        <source>Tips</source>
        <translation>提示</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>错误</translation>
    </message>
    <message>
        <source>The value of register cannot be empty!</source>
        <translation>寄存器的值不能为空！</translation>
    </message>
    <message>
        <source>Parameters sent successfully!</source>
        <translation>参数发送成功！</translation>
    </message>
    <message>
        <source>Parameters sending failed!
Error : </source>
        <translation>参数发送失败！
错误：</translation>
    </message>
    <message>
        <source>Nothing was sent: this driver chip has no register data to send.</source>
        <translation>未发送任何数据：该驱动芯片没有需要发送的寄存器数据。</translation>
    </message>
    <message>
        <source>Are you sure you want to restore to the default valuse?</source>
        <translation>确定要恢复默认值吗？</translation>
    </message>
    <message>
        <source>Normal Mode</source>
        <translation>普通模式</translation>
    </message>
    <message>
        <source>Advanced Mode</source>
        <translation>高级模式</translation>
    </message>
    <message>
        <source>Question</source>
        <translation>询问</translation>
    </message>
</context>
<context>
    <name>WinRegister_ICN2038SClass</name>
    <message>
        <source>Ghost Elimination Level ：</source>
        <translation>消影等级 ：</translation>
    </message>
    <message>
        <source>Low Gray Compensation ：</source>
        <translation>低灰补偿 ：</translation>
    </message>
    <message>
        <source>Reg 1 ：</source>
        <translation>寄存器1 ：</translation>
    </message>
    <message>
        <source>Reg 2 ：</source>
        <translation>寄存器2 ：</translation>
    </message>
    <message>
        <source>WinRegister_ICN2038S</source>
        <translation>ICN2038S寄存器配置</translation>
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
        <translation>电流增益</translation>
    </message>
    <message>
        <source>Synchronize</source>
        <translation>同步</translation>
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
        <translation>高级模式</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>默认</translation>
    </message>
    <message>
        <source>Send</source>
        <translation>发送</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>应用</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>关闭</translation>
    </message>
</context>
<context>
    <name>WinRegister_ICN2053</name>
    <message>
        <source>Register Config ICN2053</source>
        <translation>寄存器配置 ICN2053</translation>
    </message>
    <message>
        <source>Tips</source>
        <translation>提示</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>错误</translation>
    </message>
    <message>
        <source>The value of register cannot be empty!</source>
        <translation>寄存器的值不能为空！</translation>
    </message>
    <message>
        <source>Parameters sent successfully!</source>
        <translation>参数发送成功！</translation>
    </message>
    <message>
        <source>Parameters sending failed!
Error : </source>
        <translation>参数发送失败！
错误：</translation>
    </message>
    <message>
        <source>Nothing was sent: this driver chip has no register data to send.</source>
        <translation>未发送任何数据：该驱动芯片没有需要发送的寄存器数据。</translation>
    </message>
    <message>
        <source>Are you sure you want to restore to the default valuse?</source>
        <translation>确定要恢复默认值吗？</translation>
    </message>
    <message>
        <source>Normal Mode</source>
        <translation>普通模式</translation>
    </message>
    <message>
        <source>Advanced Mode</source>
        <translation>高级模式</translation>
    </message>
    <message>
        <source>Question</source>
        <translation>询问</translation>
    </message>
</context>
<context>
    <name>WinRegister_ICN2053Class</name>
    <message>
        <source>Open</source>
        <translation>开启</translation>
    </message>
    <message>
        <source>First Scan Dark Offset ：</source>
        <translation>首扫暗偏移 ：</translation>
    </message>
    <message>
        <source>Low Grayscale Smoothing ：</source>
        <translation>低灰平滑 ：</translation>
    </message>
    <message>
        <source>Low Gray Compensation ：</source>
        <translation>低灰补偿 ：</translation>
    </message>
    <message>
        <source>Ghost Elimination Level ：</source>
        <translation>消影等级 ：</translation>
    </message>
    <message>
        <source>Text Ghosting Elimination ：</source>
        <translation>文字残影消除 ：</translation>
    </message>
    <message>
        <source>Cross-Board Coupling ：</source>
        <translation>跨板耦合 ：</translation>
    </message>
    <message>
        <source>Reg 1 ：</source>
        <translation>寄存器1 ：</translation>
    </message>
    <message>
        <source>Reg 2 ：</source>
        <translation>寄存器2 ：</translation>
    </message>
    <message>
        <source>Reg 3 ：</source>
        <translation>寄存器3 ：</translation>
    </message>
    <message>
        <source>Reg 4 ：</source>
        <translation>寄存器4 ：</translation>
    </message>
    <message>
        <source>WinRegister_ICN2053</source>
        <translation>ICN2053寄存器配置</translation>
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
        <translation>电流增益</translation>
    </message>
    <message>
        <source>Synchronize</source>
        <translation>同步</translation>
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
        <translation>高级模式</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>默认</translation>
    </message>
    <message>
        <source>Send</source>
        <translation>发送</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>应用</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>关闭</translation>
    </message>
</context>
<context>
    <name>WinRegister_ICN2065</name>
    <message>
        <source>Effect First</source>
        <translation>效果优先</translation>
    </message>
    <message>
        <source>Low Power First</source>
        <translation>低功耗优先</translation>
    </message>
    <message>
        <source>Register Config %1</source>
        <translation>寄存器配置 %1</translation>
    </message>
    <message>
        <source>Tips</source>
        <translation>提示</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>错误</translation>
    </message>
    <message>
        <source>The value of register cannot be empty!</source>
        <translation>寄存器的值不能为空！</translation>
    </message>
    <message>
        <source>Parameters sent successfully!</source>
        <translation>参数发送成功！</translation>
    </message>
    <message>
        <source>Parameters sending failed!
Error : </source>
        <translation>参数发送失败！
错误：</translation>
    </message>
    <message>
        <source>Nothing was sent: this driver chip has no register data to send.</source>
        <translation>未发送任何数据：该驱动芯片没有需要发送的寄存器数据。</translation>
    </message>
    <message>
        <source>Are you sure you want to restore to the default valuse?</source>
        <translation>确定要恢复默认值吗？</translation>
    </message>
    <message>
        <source>Normal Mode</source>
        <translation>普通模式</translation>
    </message>
    <message>
        <source>Advanced Mode</source>
        <translation>高级模式</translation>
    </message>
    <message>
        <source>Question</source>
        <translation>询问</translation>
    </message>
</context>
<context>
    <name>WinRegister_ICN2065Class</name>
    <message>
        <source>Ghost Elimination Level ：</source>
        <translation>消影等级 ：</translation>
    </message>
    <message>
        <source>Ghost Elimination Time ：</source>
        <translation>消影时间 ：</translation>
    </message>
    <message>
        <source>First Scan Dark Offset ：</source>
        <translation>首扫暗偏移 ：</translation>
    </message>
    <message>
        <source>Fine-Tuning</source>
        <translation>微调</translation>
    </message>
    <message>
        <source>First Scan Offset Time ：</source>
        <translation>首扫偏移时间 ：</translation>
    </message>
    <message>
        <source>Low Grayscale Offset ：</source>
        <translation>低灰偏移 ：</translation>
    </message>
    <message>
        <source>Coupling Optimization 1 ：</source>
        <translation>耦合优化1 ：</translation>
    </message>
    <message>
        <source>Coupling Optimization 2 ：</source>
        <translation>耦合优化2 ：</translation>
    </message>
    <message>
        <source>Enabled</source>
        <translation>使能</translation>
    </message>
    <message>
        <source>Slow Opening ：</source>
        <translation>缓开启 ：</translation>
    </message>
    <message>
        <source>Voltage Inflection ：</source>
        <translation>电压拐点 ：</translation>
    </message>
    <message>
        <source>Low Grayscale Smoothing ：</source>
        <translation>低灰平滑 ：</translation>
    </message>
    <message>
        <source>Coupling Enhance</source>
        <translation>耦合增强</translation>
    </message>
    <message>
        <source>Energy Saving Mode ：</source>
        <translation>节能模式 ：</translation>
    </message>
    <message>
        <source>Reg 1 ：</source>
        <translation>寄存器1 ：</translation>
    </message>
    <message>
        <source>Reg 2 ：</source>
        <translation>寄存器2 ：</translation>
    </message>
    <message>
        <source>Reg 3 ：</source>
        <translation>寄存器3 ：</translation>
    </message>
    <message>
        <source>Reg 4 ：</source>
        <translation>寄存器4 ：</translation>
    </message>
    <message>
        <source>Reg 5 ：</source>
        <translation>寄存器5 ：</translation>
    </message>
    <message>
        <source>Reg 6 ：</source>
        <translation>寄存器6 ：</translation>
    </message>
    <message>
        <source>Reg 7 ：</source>
        <translation>寄存器7 ：</translation>
    </message>
    <message>
        <source>Reg 8 ：</source>
        <translation>寄存器8 ：</translation>
    </message>
    <message>
        <source>Reg 9 ：</source>
        <translation>寄存器9 ：</translation>
    </message>
    <message>
        <source>Reg 10 ：</source>
        <translation>寄存器10 ：</translation>
    </message>
    <message>
        <source>Reg 11 ：</source>
        <translation>寄存器11 ：</translation>
    </message>
    <message>
        <source>Reg 12 ：</source>
        <translation>寄存器12 ：</translation>
    </message>
    <message>
        <source>Reg 13 ：</source>
        <translation>寄存器13 ：</translation>
    </message>
    <message>
        <source>Reg 14 ：</source>
        <translation>寄存器14 ：</translation>
    </message>
    <message>
        <source>Reg 15 ：</source>
        <translation>寄存器15 ：</translation>
    </message>
    <message>
        <source>Reg 16 ：</source>
        <translation>寄存器16 ：</translation>
    </message>
    <message>
        <source>Reg 17 ：</source>
        <translation>寄存器17 ：</translation>
    </message>
    <message>
        <source>Reg 18 ：</source>
        <translation>寄存器18 ：</translation>
    </message>
    <message>
        <source>Reg 19 ：</source>
        <translation>寄存器19 ：</translation>
    </message>
    <message>
        <source>Reg 20 ：</source>
        <translation>寄存器20 ：</translation>
    </message>
    <message>
        <source>Reg 21 ：</source>
        <translation>寄存器21 ：</translation>
    </message>
    <message>
        <source>Reg 22 ：</source>
        <translation>寄存器22 ：</translation>
    </message>
    <message>
        <source>Reg 23 ：</source>
        <translation>寄存器23 ：</translation>
    </message>
    <message>
        <source>Reg 24 ：</source>
        <translation>寄存器24 ：</translation>
    </message>
    <message>
        <source>Reg 25 ：</source>
        <translation>寄存器25 ：</translation>
    </message>
    <message>
        <source>Reg 26 ：</source>
        <translation>寄存器26 ：</translation>
    </message>
    <message>
        <source>Reg 27 ：</source>
        <translation>寄存器27 ：</translation>
    </message>
    <message>
        <source>Reg 28 ：</source>
        <translation>寄存器28 ：</translation>
    </message>
    <message>
        <source>Reg 29 ：</source>
        <translation>寄存器29 ：</translation>
    </message>
    <message>
        <source>Reg 30 ：</source>
        <translation>寄存器30 ：</translation>
    </message>
    <message>
        <source>Reg 31 ：</source>
        <translation>寄存器31 ：</translation>
    </message>
    <message>
        <source>Reg 32 ：</source>
        <translation>寄存器32 ：</translation>
    </message>
    <message>
        <source>Reg 33 ：</source>
        <translation>寄存器33 ：</translation>
    </message>
    <message>
        <source>Reg 34 ：</source>
        <translation>寄存器34 ：</translation>
    </message>
    <message>
        <source>Reg 35 ：</source>
        <translation>寄存器35 ：</translation>
    </message>
    <message>
        <source>Reg 36 ：</source>
        <translation>寄存器36 ：</translation>
    </message>
    <message>
        <source>Reg 37 ：</source>
        <translation>寄存器37 ：</translation>
    </message>
    <message>
        <source>Reg 38 ：</source>
        <translation>寄存器38 ：</translation>
    </message>
    <message>
        <source>Reg 39 ：</source>
        <translation>寄存器39 ：</translation>
    </message>
    <message>
        <source>Reg 40 ：</source>
        <translation>寄存器40 ：</translation>
    </message>
    <message>
        <source>Reg 41 ：</source>
        <translation>寄存器41 ：</translation>
    </message>
    <message>
        <source>Reg 42 ：</source>
        <translation>寄存器42 ：</translation>
    </message>
    <message>
        <source>Reg 43 ：</source>
        <translation>寄存器43 ：</translation>
    </message>
    <message>
        <source>Reg 44 ：</source>
        <translation>寄存器44 ：</translation>
    </message>
    <message>
        <source>Reg 45 ：</source>
        <translation>寄存器45 ：</translation>
    </message>
    <message>
        <source>Reg 46 ：</source>
        <translation>寄存器46 ：</translation>
    </message>
    <message>
        <source>Reg 47 ：</source>
        <translation>寄存器47 ：</translation>
    </message>
    <message>
        <source>WinRegister_ICN2065</source>
        <translation>ICN2065寄存器配置</translation>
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
        <translation>电流增益</translation>
    </message>
    <message>
        <source>Synchronize</source>
        <translation>同步</translation>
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
        <translation>高级模式</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>默认</translation>
    </message>
    <message>
        <source>Send</source>
        <translation>发送</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>应用</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>关闭</translation>
    </message>
</context>
<context>
    <name>WinRegister_ICN2153S</name>
    <message>
        <source>Effect First</source>
        <translation>效果优先</translation>
    </message>
    <message>
        <source>Performance First</source>
        <translation>性能优先</translation>
    </message>
    <message>
        <source>Low Power First</source>
        <translation>低功耗优先</translation>
    </message>
    <message>
        <source>Register Config ICN2153S</source>
        <translation>寄存器配置 ICN2153S</translation>
    </message>
    <message>
        <source>Tips</source>
        <translation>提示</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>错误</translation>
    </message>
    <message>
        <source>The value of register cannot be empty!</source>
        <translation>寄存器的值不能为空！</translation>
    </message>
    <message>
        <source>Parameters sent successfully!</source>
        <translation>参数发送成功！</translation>
    </message>
    <message>
        <source>Parameters sending failed!
Error : </source>
        <translation>参数发送失败！
错误：</translation>
    </message>
    <message>
        <source>Nothing was sent: this driver chip has no register data to send.</source>
        <translation>未发送任何数据：该驱动芯片没有需要发送的寄存器数据。</translation>
    </message>
    <message>
        <source>Are you sure you want to restore to the default valuse?</source>
        <translation>确定要恢复默认值吗？</translation>
    </message>
    <message>
        <source>Normal Mode</source>
        <translation>普通模式</translation>
    </message>
    <message>
        <source>Advanced Mode</source>
        <translation>高级模式</translation>
    </message>
    <message>
        <source>Question</source>
        <translation>询问</translation>
    </message>
</context>
<context>
    <name>WinRegister_ICN2153SClass</name>
    <message>
        <source>Open</source>
        <translation>开启</translation>
    </message>
    <message>
        <source>Ghost Elimination Level ：</source>
        <translation>消影等级 ：</translation>
    </message>
    <message>
        <source>Ghost Elimination Time ：</source>
        <translation>消影时间 ：</translation>
    </message>
    <message>
        <source>First Scan Dim Compensation ：</source>
        <translation>首扫偏暗补偿 ：</translation>
    </message>
    <message>
        <source>Time Of 1st Scan Dim Compensation ：</source>
        <translation>首扫偏暗补偿时间 ：</translation>
    </message>
    <message>
        <source>Low Gray Color Cast Compensation ：</source>
        <translation>低灰偏色补偿 ：</translation>
    </message>
    <message>
        <source>Coupling Optimization 1 ：</source>
        <translation>耦合优化1 ：</translation>
    </message>
    <message>
        <source>Coupling Optimization 2 ：</source>
        <translation>耦合优化2 ：</translation>
    </message>
    <message>
        <source>Coupling Optimization 2 Enhancement ：</source>
        <translation>耦合优化2增强 ：</translation>
    </message>
    <message>
        <source>Slow Opening ：</source>
        <translation>缓开启 ：</translation>
    </message>
    <message>
        <source>Voltage Inflection ：</source>
        <translation>电压拐点 ：</translation>
    </message>
    <message>
        <source>Energy Saving Mode ：</source>
        <translation>节能模式 ：</translation>
    </message>
    <message>
        <source>Low Grayscale Smoothing ：</source>
        <translation>低灰平滑 ：</translation>
    </message>
    <message>
        <source>Optimization Of Photography Stripes ：</source>
        <translation>拍照条纹优化 ：</translation>
    </message>
    <message>
        <source>Reg 1 ：</source>
        <translation>寄存器1 ：</translation>
    </message>
    <message>
        <source>Reg 2 ：</source>
        <translation>寄存器2 ：</translation>
    </message>
    <message>
        <source>Reg 3 ：</source>
        <translation>寄存器3 ：</translation>
    </message>
    <message>
        <source>Reg 4 ：</source>
        <translation>寄存器4 ：</translation>
    </message>
    <message>
        <source>Reg 5 ：</source>
        <translation>寄存器5 ：</translation>
    </message>
    <message>
        <source>Reg 6 ：</source>
        <translation>寄存器6 ：</translation>
    </message>
    <message>
        <source>Reg 7 ：</source>
        <translation>寄存器7 ：</translation>
    </message>
    <message>
        <source>Reg 8 ：</source>
        <translation>寄存器8 ：</translation>
    </message>
    <message>
        <source>Reg 9 ：</source>
        <translation>寄存器9 ：</translation>
    </message>
    <message>
        <source>Reg 10 ：</source>
        <translation>寄存器10 ：</translation>
    </message>
    <message>
        <source>Reg 11 ：</source>
        <translation>寄存器11 ：</translation>
    </message>
    <message>
        <source>Reg 12 ：</source>
        <translation>寄存器12 ：</translation>
    </message>
    <message>
        <source>Reg 13 ：</source>
        <translation>寄存器13 ：</translation>
    </message>
    <message>
        <source>Reg 14 ：</source>
        <translation>寄存器14 ：</translation>
    </message>
    <message>
        <source>Reg 15 ：</source>
        <translation>寄存器15 ：</translation>
    </message>
    <message>
        <source>Reg 16 ：</source>
        <translation>寄存器16 ：</translation>
    </message>
    <message>
        <source>Reg 17 ：</source>
        <translation>寄存器17 ：</translation>
    </message>
    <message>
        <source>Reg 18 ：</source>
        <translation>寄存器18 ：</translation>
    </message>
    <message>
        <source>Reg 19 ：</source>
        <translation>寄存器19 ：</translation>
    </message>
    <message>
        <source>Reg 20 ：</source>
        <translation>寄存器20 ：</translation>
    </message>
    <message>
        <source>Reg 21 ：</source>
        <translation>寄存器21 ：</translation>
    </message>
    <message>
        <source>Reg 22 ：</source>
        <translation>寄存器22 ：</translation>
    </message>
    <message>
        <source>Reg 23 ：</source>
        <translation>寄存器23 ：</translation>
    </message>
    <message>
        <source>Reg 24 ：</source>
        <translation>寄存器24 ：</translation>
    </message>
    <message>
        <source>Reg 25 ：</source>
        <translation>寄存器25 ：</translation>
    </message>
    <message>
        <source>Reg 26 ：</source>
        <translation>寄存器26 ：</translation>
    </message>
    <message>
        <source>Reg 27 ：</source>
        <translation>寄存器27 ：</translation>
    </message>
    <message>
        <source>Reg 28 ：</source>
        <translation>寄存器28 ：</translation>
    </message>
    <message>
        <source>Reg 29 ：</source>
        <translation>寄存器29 ：</translation>
    </message>
    <message>
        <source>Reg 30 ：</source>
        <translation>寄存器30 ：</translation>
    </message>
    <message>
        <source>Reg 31 ：</source>
        <translation>寄存器31 ：</translation>
    </message>
    <message>
        <source>Reg 32 ：</source>
        <translation>寄存器32 ：</translation>
    </message>
    <message>
        <source>Reg 33 ：</source>
        <translation>寄存器33 ：</translation>
    </message>
    <message>
        <source>Reg 34 ：</source>
        <translation>寄存器34 ：</translation>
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
        <translation>电流增益</translation>
    </message>
    <message>
        <source>Synchronize</source>
        <translation>同步</translation>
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
        <translation>高级模式</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>默认</translation>
    </message>
    <message>
        <source>Send</source>
        <translation>发送</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>应用</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>关闭</translation>
    </message>
    <message>
        <source>WinRegister_ICN2153S</source>
        <translation>ICN2153S寄存器配置</translation>
    </message>
</context>
<context>
    <name>WinRegister_ICN2163</name>
    <message>
        <source>Register Config ICN2163</source>
        <translation>寄存器配置 ICN2163</translation>
    </message>
    <message>
        <source>Tips</source>
        <translation>提示</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>错误</translation>
    </message>
    <message>
        <source>The value of register cannot be empty!</source>
        <translation>寄存器的值不能为空！</translation>
    </message>
    <message>
        <source>Parameters sent successfully!</source>
        <translation>参数发送成功！</translation>
    </message>
    <message>
        <source>Parameters sending failed!
Error : </source>
        <translation>参数发送失败！
错误：</translation>
    </message>
    <message>
        <source>Nothing was sent: this driver chip has no register data to send.</source>
        <translation>未发送任何数据：该驱动芯片没有需要发送的寄存器数据。</translation>
    </message>
    <message>
        <source>Are you sure you want to restore to the default valuse?</source>
        <translation>确定要恢复默认值吗？</translation>
    </message>
    <message>
        <source>Normal Mode</source>
        <translation>普通模式</translation>
    </message>
    <message>
        <source>Advanced Mode</source>
        <translation>高级模式</translation>
    </message>
    <message>
        <source>Question</source>
        <translation>询问</translation>
    </message>
</context>
<context>
    <name>WinRegister_ICN2163Class</name>
    <message>
        <source>Open</source>
        <translation>开启</translation>
    </message>
    <message>
        <source>First Scan Dark Offset ：</source>
        <translation>首扫暗偏移 ：</translation>
    </message>
    <message>
        <source>Ghost Elimination Level ：</source>
        <translation>消影等级 ：</translation>
    </message>
    <message>
        <source>Text Ghosting Elimination ：</source>
        <translation>文字残影消除 ：</translation>
    </message>
    <message>
        <source>Low Gray Compensation ：</source>
        <translation>低灰补偿 ：</translation>
    </message>
    <message>
        <source>Low Grayscale Smoothing ：</source>
        <translation>低灰平滑 ：</translation>
    </message>
    <message>
        <source>Cross-Board Coupling ：</source>
        <translation>跨板耦合 ：</translation>
    </message>
    <message>
        <source>Reg 1 ：</source>
        <translation>寄存器1 ：</translation>
    </message>
    <message>
        <source>Reg 2 ：</source>
        <translation>寄存器2 ：</translation>
    </message>
    <message>
        <source>Reg 3 ：</source>
        <translation>寄存器3 ：</translation>
    </message>
    <message>
        <source>Reg 4 ：</source>
        <translation>寄存器4 ：</translation>
    </message>
    <message>
        <source>WinRegister_ICN2163</source>
        <translation>ICN2163寄存器配置</translation>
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
        <translation>电流增益</translation>
    </message>
    <message>
        <source>Synchronize</source>
        <translation>同步</translation>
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
        <translation>高级模式</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>默认</translation>
    </message>
    <message>
        <source>Send</source>
        <translation>发送</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>应用</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>关闭</translation>
    </message>
</context>
<context>
    <name>WinRegister_MBI5034B</name>
    <message>
        <source>High Speed</source>
        <translation>高速</translation>
    </message>
    <message>
        <source>Low Speed</source>
        <translation>低速</translation>
    </message>
    <message>
        <source>Register Config MBI5034B</source>
        <translation>寄存器配置 MBI5034B</translation>
    </message>
    <message>
        <source>Tips</source>
        <translation>提示</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>错误</translation>
    </message>
    <message>
        <source>The value of register cannot be empty!</source>
        <translation>寄存器的值不能为空！</translation>
    </message>
    <message>
        <source>Parameters sent successfully!</source>
        <translation>参数发送成功！</translation>
    </message>
    <message>
        <source>Parameters sending failed!
Error : </source>
        <translation>参数发送失败！
错误：</translation>
    </message>
    <message>
        <source>Nothing was sent: this driver chip has no register data to send.</source>
        <translation>未发送任何数据：该驱动芯片没有需要发送的寄存器数据。</translation>
    </message>
    <message>
        <source>Are you sure you want to restore to the default valuse?</source>
        <translation>确定要恢复默认值吗？</translation>
    </message>
    <message>
        <source>Normal Mode</source>
        <translation>普通模式</translation>
    </message>
    <message>
        <source>Advanced Mode</source>
        <translation>高级模式</translation>
    </message>
    <message>
        <source>Question</source>
        <translation>询问</translation>
    </message>
</context>
<context>
    <name>WinRegister_MBI5034BClass</name>
    <message>
        <source>Threshold Of Leakage Detection ：</source>
        <translation>漏电检测阈值 ：</translation>
    </message>
    <message>
        <source>Short-Circuit Detection(V) ：</source>
        <translation>短路检测(V) ：</translation>
    </message>
    <message>
        <source>Speed Switch ：</source>
        <translation>速度切换 ：</translation>
    </message>
    <message>
        <source>0-Power Mode  ：</source>
        <translation>零功耗模式  ：</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>开启</translation>
    </message>
    <message>
        <source>Thermal Protection Mode ：</source>
        <translation>过温保护模式 ：</translation>
    </message>
    <message>
        <source>Reg 1 ：</source>
        <translation>寄存器1 ：</translation>
    </message>
    <message>
        <source>WinRegister_MBI5034B</source>
        <translation>MBI5034B寄存器配置</translation>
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
        <translation>电流增益</translation>
    </message>
    <message>
        <source>Synchronize</source>
        <translation>同步</translation>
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
        <translation>高级模式</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>默认</translation>
    </message>
    <message>
        <source>Send</source>
        <translation>发送</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>应用</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>关闭</translation>
    </message>
</context>
<context>
    <name>WinRegister_MBI5124</name>
    <message>
        <source>Register Config MBI5124</source>
        <translation>寄存器配置 MBI5124</translation>
    </message>
    <message>
        <source>Tips</source>
        <translation>提示</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>错误</translation>
    </message>
    <message>
        <source>The value of register cannot be empty!</source>
        <translation>寄存器的值不能为空！</translation>
    </message>
    <message>
        <source>Parameters sent successfully!</source>
        <translation>参数发送成功！</translation>
    </message>
    <message>
        <source>Parameters sending failed!
Error : </source>
        <translation>参数发送失败！
错误：</translation>
    </message>
    <message>
        <source>Nothing was sent: this driver chip has no register data to send.</source>
        <translation>未发送任何数据：该驱动芯片没有需要发送的寄存器数据。</translation>
    </message>
    <message>
        <source>Are you sure you want to restore to the default valuse?</source>
        <translation>确定要恢复默认值吗？</translation>
    </message>
    <message>
        <source>Normal Mode</source>
        <translation>普通模式</translation>
    </message>
    <message>
        <source>Advanced Mode</source>
        <translation>高级模式</translation>
    </message>
    <message>
        <source>Question</source>
        <translation>询问</translation>
    </message>
</context>
<context>
    <name>WinRegister_MBI5124Class</name>
    <message>
        <source>Ghost Elimination Level :</source>
        <translation>消影等级 :</translation>
    </message>
    <message>
        <source>Low Gray Compensation :</source>
        <translation>低灰补偿 :</translation>
    </message>
    <message>
        <source>Low Grayscale Improvement</source>
        <translation>低灰改善</translation>
    </message>
    <message>
        <source>Reg 1 ：</source>
        <translation>寄存器1 ：</translation>
    </message>
    <message>
        <source>WinRegister_MBI5124</source>
        <translation>MBI5124寄存器配置</translation>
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
        <translation>高级模式</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>默认</translation>
    </message>
    <message>
        <source>Send</source>
        <translation>发送</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>应用</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>关闭</translation>
    </message>
</context>
<context>
    <name>WinRegister_MBI5153</name>
    <message>
        <source>Register Config MBI5153</source>
        <translation>寄存器配置 MBI5153</translation>
    </message>
    <message>
        <source>Tips</source>
        <translation>提示</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>错误</translation>
    </message>
    <message>
        <source>The value of register cannot be empty!</source>
        <translation>寄存器的值不能为空！</translation>
    </message>
    <message>
        <source>Parameters sent successfully!</source>
        <translation>参数发送成功！</translation>
    </message>
    <message>
        <source>Parameters sending failed!
Error : </source>
        <translation>参数发送失败！
错误：</translation>
    </message>
    <message>
        <source>Nothing was sent: this driver chip has no register data to send.</source>
        <translation>未发送任何数据：该驱动芯片没有需要发送的寄存器数据。</translation>
    </message>
    <message>
        <source>Are you sure you want to restore to the default valuse?</source>
        <translation>确定要恢复默认值吗？</translation>
    </message>
    <message>
        <source>Normal Mode</source>
        <translation>普通模式</translation>
    </message>
    <message>
        <source>Advanced Mode</source>
        <translation>高级模式</translation>
    </message>
    <message>
        <source>Question</source>
        <translation>询问</translation>
    </message>
</context>
<context>
    <name>WinRegister_MBI5153Class</name>
    <message>
        <source>Enabled</source>
        <translation>使能</translation>
    </message>
    <message>
        <source>Lower Ghost Elimination Level ：</source>
        <translation>下消影等级 ：</translation>
    </message>
    <message>
        <source>Lower Ghost Elimination Mode 1 ：</source>
        <translation>下消影模式1 ：</translation>
    </message>
    <message>
        <source>Lower Ghost Elimination Mode 2 ：</source>
        <translation>下消影模式2 ：</translation>
    </message>
    <message>
        <source>Eliminate 1st Scan Dim(Primay) ：</source>
        <translation>首扫偏暗消除(主) ：</translation>
    </message>
    <message>
        <source>Eliminate 1st Scan Dim(Weakness) ：</source>
        <translation>首扫偏暗消除(减弱) ：</translation>
    </message>
    <message>
        <source>Eliminate 1st Scan Dim(Minor) ：</source>
        <translation>首扫偏暗消除(次) ：</translation>
    </message>
    <message>
        <source>Low Grayscale Compensation 1 ：</source>
        <translation>低灰补偿1 ：</translation>
    </message>
    <message>
        <source>Low Grayscale Compensation 2 ：</source>
        <translation>低灰补偿2 ：</translation>
    </message>
    <message>
        <source>Low Gray Smooth Improvement ：</source>
        <translation>低灰平滑改善 ：</translation>
    </message>
    <message>
        <source>Low Grayscale Streak Elimination ：</source>
        <translation>低灰条纹消除 ：</translation>
    </message>
    <message>
        <source>Slow Opening ：</source>
        <translation>缓开启 ：</translation>
    </message>
    <message>
        <source>Reg 1 ：</source>
        <translation>寄存器1 ：</translation>
    </message>
    <message>
        <source>Reg 2 ：</source>
        <translation>寄存器2 ：</translation>
    </message>
    <message>
        <source>Reg 3 ：</source>
        <translation>寄存器3 ：</translation>
    </message>
    <message>
        <source>WinRegister_MBI5153</source>
        <translation>MBI5153寄存器配置</translation>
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
        <translation>电流增益</translation>
    </message>
    <message>
        <source>Synchronize</source>
        <translation>同步</translation>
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
        <translation>高级模式</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>默认</translation>
    </message>
    <message>
        <source>Send</source>
        <translation>发送</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>应用</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>关闭</translation>
    </message>
</context>
<context>
    <name>WinRegister_MBI5253</name>
    <message>
        <source>Register Config MBI5253</source>
        <translation>寄存器配置 MBI5253</translation>
    </message>
    <message>
        <source>Tips</source>
        <translation>提示</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>错误</translation>
    </message>
    <message>
        <source>The value of register cannot be empty!</source>
        <translation>寄存器的值不能为空！</translation>
    </message>
    <message>
        <source>Parameters sent successfully!</source>
        <translation>参数发送成功！</translation>
    </message>
    <message>
        <source>Parameters sending failed!
Error : </source>
        <translation>参数发送失败！
错误：</translation>
    </message>
    <message>
        <source>Nothing was sent: this driver chip has no register data to send.</source>
        <translation>未发送任何数据：该驱动芯片没有需要发送的寄存器数据。</translation>
    </message>
    <message>
        <source>Are you sure you want to restore to the default valuse?</source>
        <translation>确定要恢复默认值吗？</translation>
    </message>
    <message>
        <source>Normal Mode</source>
        <translation>普通模式</translation>
    </message>
    <message>
        <source>Advanced Mode</source>
        <translation>高级模式</translation>
    </message>
    <message>
        <source>Question</source>
        <translation>询问</translation>
    </message>
</context>
<context>
    <name>WinRegister_MBI5253Class</name>
    <message>
        <source>Enabled</source>
        <translation>使能</translation>
    </message>
    <message>
        <source>Dark Block Compensation 1 ：</source>
        <translation>暗块补偿1 ：</translation>
    </message>
    <message>
        <source>Dark Block Compensation 2 ：</source>
        <translation>暗块补偿2 ：</translation>
    </message>
    <message>
        <source>Dark Block Compensation 3 ：</source>
        <translation>暗块补偿3 ：</translation>
    </message>
    <message>
        <source>First Scan Dim Elimination ：</source>
        <translation>首扫偏暗消除 ：</translation>
    </message>
    <message>
        <source>Low Gray Streak Elimination ：</source>
        <translation>低灰条纹消除 ：</translation>
    </message>
    <message>
        <source>Lower Ghost Elimination Level ：</source>
        <translation>下消影等级 ：</translation>
    </message>
    <message>
        <source>Low Gray Color Cast Compensation ：</source>
        <translation>低灰偏色补偿 ：</translation>
    </message>
    <message>
        <source>Low Gray Offset Compensation 1 ：</source>
        <translation>低灰偏移补偿1 ：</translation>
    </message>
    <message>
        <source>Low Gray Offset Compensation 2 ：</source>
        <translation>低灰偏移补偿2 ：</translation>
    </message>
    <message>
        <source>Low Gray Offset Compensation 3 ：</source>
        <translation>低灰偏移补偿3 ：</translation>
    </message>
    <message>
        <source>Gradient Compensation 0 ：</source>
        <translation>渐变补偿0 ：</translation>
    </message>
    <message>
        <source>Gradient Compensation 1 ：</source>
        <translation>渐变补偿1 ：</translation>
    </message>
    <message>
        <source>Reg 1 ：</source>
        <translation>寄存器1 ：</translation>
    </message>
    <message>
        <source>Reg 2 ：</source>
        <translation>寄存器2 ：</translation>
    </message>
    <message>
        <source>Reg 3 ：</source>
        <translation>寄存器3 ：</translation>
    </message>
    <message>
        <source>Reg 4 ：</source>
        <translation>寄存器4 ：</translation>
    </message>
    <message>
        <source>Reg 5 ：</source>
        <translation>寄存器5 ：</translation>
    </message>
    <message>
        <source>Reg 6 ：</source>
        <translation>寄存器6 ：</translation>
    </message>
    <message>
        <source>WinRegister_MBI5253</source>
        <translation>MBI5253寄存器配置</translation>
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
        <translation>电流增益</translation>
    </message>
    <message>
        <source>Synchronize</source>
        <translation>同步</translation>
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
        <translation>高级模式</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>默认</translation>
    </message>
    <message>
        <source>Send</source>
        <translation>发送</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>应用</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>关闭</translation>
    </message>
</context>
<context>
    <name>WinRegister_MY9866</name>
    <message>
        <source>Register Config MY9866</source>
        <translation>寄存器配置 MY9866</translation>
    </message>
    <message>
        <source>Tips</source>
        <translation>提示</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>错误</translation>
    </message>
    <message>
        <source>The value of register cannot be empty!</source>
        <translation>寄存器的值不能为空！</translation>
    </message>
    <message>
        <source>Parameters sent successfully!</source>
        <translation>参数发送成功！</translation>
    </message>
    <message>
        <source>Parameters sending failed!
Error : </source>
        <translation>参数发送失败！
错误：</translation>
    </message>
    <message>
        <source>Nothing was sent: this driver chip has no register data to send.</source>
        <translation>未发送任何数据：该驱动芯片没有需要发送的寄存器数据。</translation>
    </message>
    <message>
        <source>Are you sure you want to restore to the default valuse?</source>
        <translation>确定要恢复默认值吗？</translation>
    </message>
    <message>
        <source>Normal Mode</source>
        <translation>普通模式</translation>
    </message>
    <message>
        <source>Advanced Mode</source>
        <translation>高级模式</translation>
    </message>
    <message>
        <source>Question</source>
        <translation>询问</translation>
    </message>
</context>
<context>
    <name>WinRegister_MY9866Class</name>
    <message>
        <source>Current Reaction Speed ：</source>
        <translation>电流响应速度 ：</translation>
    </message>
    <message>
        <source>Reg 1 ：</source>
        <translation>寄存器1 ：</translation>
    </message>
    <message>
        <source>WinRegister_MY9866</source>
        <translation>MY9866寄存器配置</translation>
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
        <translation>电流增益</translation>
    </message>
    <message>
        <source>Synchronize</source>
        <translation>同步</translation>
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
        <translation>高级模式</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>默认</translation>
    </message>
    <message>
        <source>Send</source>
        <translation>发送</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>应用</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>关闭</translation>
    </message>
</context>
<context>
    <name>WinRegister_RT5967</name>
    <message>
        <source>Register Config RT5967</source>
        <translation>寄存器配置 RT5967</translation>
    </message>
    <message>
        <source>Tips</source>
        <translation>提示</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>错误</translation>
    </message>
    <message>
        <source>The value of register cannot be empty!</source>
        <translation>寄存器的值不能为空！</translation>
    </message>
    <message>
        <source>Parameters sent successfully!</source>
        <translation>参数发送成功！</translation>
    </message>
    <message>
        <source>Parameters sending failed!
Error : </source>
        <translation>参数发送失败！
错误：</translation>
    </message>
    <message>
        <source>Nothing was sent: this driver chip has no register data to send.</source>
        <translation>未发送任何数据：该驱动芯片没有需要发送的寄存器数据。</translation>
    </message>
    <message>
        <source>Are you sure you want to restore to the default valuse?</source>
        <translation>确定要恢复默认值吗？</translation>
    </message>
    <message>
        <source>Normal Mode</source>
        <translation>普通模式</translation>
    </message>
    <message>
        <source>Advanced Mode</source>
        <translation>高级模式</translation>
    </message>
    <message>
        <source>Question</source>
        <translation>询问</translation>
    </message>
</context>
<context>
    <name>WinRegister_RT5967Class</name>
    <message>
        <source>Enabled</source>
        <translation>使能</translation>
    </message>
    <message>
        <source>Ghost Elimination Level ：</source>
        <translation>消影等级 ：</translation>
    </message>
    <message>
        <source>Ghost Elimination Enhance ：</source>
        <translation>消影增强 ：</translation>
    </message>
    <message>
        <source>Per Decoupling Level ：</source>
        <translation>预解耦等级 ：</translation>
    </message>
    <message>
        <source>Dark Block Coupling Optimization ：</source>
        <translation>暗块耦合优化 ：</translation>
    </message>
    <message>
        <source>Bright Block Coupling Optimization ：</source>
        <translation>亮块耦合优化 ：</translation>
    </message>
    <message>
        <source>Decoupling Intensity ：</source>
        <translation>解耦强度 ：</translation>
    </message>
    <message>
        <source>Compensation Mode ：</source>
        <translation>补偿模式 ：</translation>
    </message>
    <message>
        <source>Compensation Level ：</source>
        <translation>补偿等级 ：</translation>
    </message>
    <message>
        <source>Offset Level ：</source>
        <translation>偏移等级 ：</translation>
    </message>
    <message>
        <source>Dynamic Energy Saving ：</source>
        <translation>动态节能 ：</translation>
    </message>
    <message>
        <source>Energy Saving Intensity ：</source>
        <translation>节能强度 ：</translation>
    </message>
    <message>
        <source>Blank Screen Energy Saving ：</source>
        <translation>黑屏节能 ：</translation>
    </message>
    <message>
        <source>Ultimate Energy Saving ：</source>
        <translation>极致节能 ：</translation>
    </message>
    <message>
        <source>Gradient Optimization ：</source>
        <translation>渐变优化 ：</translation>
    </message>
    <message>
        <source>Low Grayscale High Refresh Level ：</source>
        <translation>低灰高刷等级 ：</translation>
    </message>
    <message>
        <source>Reg 1 ：</source>
        <translation>寄存器1 ：</translation>
    </message>
    <message>
        <source>Reg 2 ：</source>
        <translation>寄存器2 ：</translation>
    </message>
    <message>
        <source>Reg 3 ：</source>
        <translation>寄存器3 ：</translation>
    </message>
    <message>
        <source>Reg 4 ：</source>
        <translation>寄存器4 ：</translation>
    </message>
    <message>
        <source>Reg 5 ：</source>
        <translation>寄存器5 ：</translation>
    </message>
    <message>
        <source>WinRegister_RT5967</source>
        <translation>RT5967寄存器配置</translation>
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
        <translation>电流增益</translation>
    </message>
    <message>
        <source>Synchronize</source>
        <translation>同步</translation>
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
        <translation>高级模式</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>默认</translation>
    </message>
    <message>
        <source>Send</source>
        <translation>发送</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>应用</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>关闭</translation>
    </message>
</context>
<context>
    <name>WinRegister_SM16169SH</name>
    <message>
        <source>Register Config SM16169SH</source>
        <translation>寄存器配置 SM16169SH</translation>
    </message>
    <message>
        <source>Tips</source>
        <translation>提示</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>错误</translation>
    </message>
    <message>
        <source>The value of register cannot be empty!</source>
        <translation>寄存器的值不能为空！</translation>
    </message>
    <message>
        <source>Parameters sent successfully!</source>
        <translation>参数发送成功！</translation>
    </message>
    <message>
        <source>Parameters sending failed!
Error : </source>
        <translation>参数发送失败！
错误：</translation>
    </message>
    <message>
        <source>Nothing was sent: this driver chip has no register data to send.</source>
        <translation>未发送任何数据：该驱动芯片没有需要发送的寄存器数据。</translation>
    </message>
    <message>
        <source>Are you sure you want to restore to the default valuse?</source>
        <translation>确定要恢复默认值吗？</translation>
    </message>
    <message>
        <source>Normal Mode</source>
        <translation>普通模式</translation>
    </message>
    <message>
        <source>Advanced Mode</source>
        <translation>高级模式</translation>
    </message>
    <message>
        <source>Question</source>
        <translation>询问</translation>
    </message>
</context>
<context>
    <name>WinRegister_SM16169SHClass</name>
    <message>
        <source>Ghost Elimination Level ：</source>
        <translation>消影等级 ：</translation>
    </message>
    <message>
        <source>Text Ghosting Elimination ：</source>
        <translation>文字残影消除 ：</translation>
    </message>
    <message>
        <source>Low Grayscale Smoothing ：</source>
        <translation>低灰平滑 ：</translation>
    </message>
    <message>
        <source>Low Gray Compensation ：</source>
        <translation>低灰补偿 ：</translation>
    </message>
    <message>
        <source>Low Gray Streak Improve ：</source>
        <translation>低灰条纹改善 ：</translation>
    </message>
    <message>
        <source>Cross Board Optimization ：</source>
        <translation>跨板优化 ：</translation>
    </message>
    <message>
        <source>Current Detection Level ：</source>
        <translation>电流检测等级 ：</translation>
    </message>
    <message>
        <source>Brightness Adjustment ：</source>
        <translation>亮度调节 ：</translation>
    </message>
    <message>
        <source>Dynamic Energy-Saving</source>
        <translation>动态节能</translation>
    </message>
    <message>
        <source>Standby Mode</source>
        <translation>待机模式</translation>
    </message>
    <message>
        <source>Reg 1 ：</source>
        <translation>寄存器1 ：</translation>
    </message>
    <message>
        <source>Reg 2 ：</source>
        <translation>寄存器2 ：</translation>
    </message>
    <message>
        <source>Reg 3 ：</source>
        <translation>寄存器3 ：</translation>
    </message>
    <message>
        <source>Reg 4 ：</source>
        <translation>寄存器4 ：</translation>
    </message>
    <message>
        <source>Reg 5 ：</source>
        <translation>寄存器5 ：</translation>
    </message>
    <message>
        <source>Reg 6 ：</source>
        <translation>寄存器6 ：</translation>
    </message>
    <message>
        <source>Reg 7 ：</source>
        <translation>寄存器7 ：</translation>
    </message>
    <message>
        <source>Reg 8 ：</source>
        <translation>寄存器8 ：</translation>
    </message>
    <message>
        <source>Reg 9 ：</source>
        <translation>寄存器9 ：</translation>
    </message>
    <message>
        <source>Reg 10 ：</source>
        <translation>寄存器10 ：</translation>
    </message>
    <message>
        <source>Reg 11 ：</source>
        <translation>寄存器11 ：</translation>
    </message>
    <message>
        <source>Reg 12 ：</source>
        <translation>寄存器12 ：</translation>
    </message>
    <message>
        <source>Reg 13 ：</source>
        <translation>寄存器13 ：</translation>
    </message>
    <message>
        <source>Reg 14 ：</source>
        <translation>寄存器14 ：</translation>
    </message>
    <message>
        <source>Reg 15 ：</source>
        <translation>寄存器15 ：</translation>
    </message>
    <message>
        <source>Reg 16 ：</source>
        <translation>寄存器16 ：</translation>
    </message>
    <message>
        <source>Reg 17 ：</source>
        <translation>寄存器17 ：</translation>
    </message>
    <message>
        <source>Reg 18 ：</source>
        <translation>寄存器18 ：</translation>
    </message>
    <message>
        <source>Reg 19 ：</source>
        <translation>寄存器19 ：</translation>
    </message>
    <message>
        <source>Reg 20 ：</source>
        <translation>寄存器20 ：</translation>
    </message>
    <message>
        <source>Reg 21 ：</source>
        <translation>寄存器21 ：</translation>
    </message>
    <message>
        <source>Reg 22 ：</source>
        <translation>寄存器22 ：</translation>
    </message>
    <message>
        <source>Reg 23 ：</source>
        <translation>寄存器23 ：</translation>
    </message>
    <message>
        <source>Reg 24 ：</source>
        <translation>寄存器24 ：</translation>
    </message>
    <message>
        <source>Reg 25 ：</source>
        <translation>寄存器25 ：</translation>
    </message>
    <message>
        <source>Reg 26 ：</source>
        <translation>寄存器26 ：</translation>
    </message>
    <message>
        <source>Reg 27 ：</source>
        <translation>寄存器27 ：</translation>
    </message>
    <message>
        <source>Reg 28 ：</source>
        <translation>寄存器28 ：</translation>
    </message>
    <message>
        <source>Reg 29 ：</source>
        <translation>寄存器29 ：</translation>
    </message>
    <message>
        <source>Reg 30 ：</source>
        <translation>寄存器30 ：</translation>
    </message>
    <message>
        <source>Reg 31 ：</source>
        <translation>寄存器31 ：</translation>
    </message>
    <message>
        <source>Reg 32 ：</source>
        <translation>寄存器32 ：</translation>
    </message>
    <message>
        <source>WinRegister_SM16169SH</source>
        <translation>SM16169SH寄存器配置</translation>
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
        <translation>电流增益</translation>
    </message>
    <message>
        <source>Synchronize</source>
        <translation>同步</translation>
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
        <translation>高级模式</translation>
    </message>
    <message>
        <source>Default 1</source>
        <translation>默认1</translation>
    </message>
    <message>
        <source>Default 2</source>
        <translation>默认2</translation>
    </message>
    <message>
        <source>Send</source>
        <translation>发送</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>应用</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>关闭</translation>
    </message>
</context>
<context>
    <name>WinRegister_SM16207</name>
    <message>
        <source>Register Config SM16207S_208S</source>
        <translation>寄存器配置 SM16207S_208S</translation>
    </message>
    <message>
        <source>Tips</source>
        <translation>提示</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>错误</translation>
    </message>
    <message>
        <source>The value of register cannot be empty!</source>
        <translation>寄存器的值不能为空！</translation>
    </message>
    <message>
        <source>Parameters sent successfully!</source>
        <translation>参数发送成功！</translation>
    </message>
    <message>
        <source>Parameters sending failed!
Error : </source>
        <translation>参数发送失败！
错误：</translation>
    </message>
    <message>
        <source>Nothing was sent: this driver chip has no register data to send.</source>
        <translation>未发送任何数据：该驱动芯片没有需要发送的寄存器数据。</translation>
    </message>
    <message>
        <source>Are you sure you want to restore to the default valuse?</source>
        <translation>确定要恢复默认值吗？</translation>
    </message>
    <message>
        <source>Normal Mode</source>
        <translation>普通模式</translation>
    </message>
    <message>
        <source>Advanced Mode</source>
        <translation>高级模式</translation>
    </message>
    <message>
        <source>Question</source>
        <translation>询问</translation>
    </message>
</context>
<context>
    <name>WinRegister_SM16207Class</name>
    <message>
        <source>Ghost Elimination 1 Level ：</source>
        <translation>消影1等级 ：</translation>
    </message>
    <message>
        <source>Ghost Elimination 2 Level ：</source>
        <translation>消影2等级 ：</translation>
    </message>
    <message>
        <source>Low Gray Color Cast Compensation ：</source>
        <translation>低灰偏色补偿 ：</translation>
    </message>
    <message>
        <source>First Scan Dim Compensation ：</source>
        <translation>首扫偏暗补偿 ：</translation>
    </message>
    <message>
        <source>Reg 1 ：</source>
        <translation>寄存器1 ：</translation>
    </message>
    <message>
        <source>WinRegister_SM16207</source>
        <translation>SM16207寄存器配置</translation>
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
        <translation>高级模式</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>默认</translation>
    </message>
    <message>
        <source>Send</source>
        <translation>发送</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>应用</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>关闭</translation>
    </message>
</context>
<context>
    <name>WinRegister_SM16227</name>
    <message>
        <source>Register Config SM16227</source>
        <translation>寄存器配置 SM16227</translation>
    </message>
    <message>
        <source>Tips</source>
        <translation>提示</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>错误</translation>
    </message>
    <message>
        <source>The value of register cannot be empty!</source>
        <translation>寄存器的值不能为空！</translation>
    </message>
    <message>
        <source>Parameters sent successfully!</source>
        <translation>参数发送成功！</translation>
    </message>
    <message>
        <source>Parameters sending failed!
Error : </source>
        <translation>参数发送失败！
错误：</translation>
    </message>
    <message>
        <source>Nothing was sent: this driver chip has no register data to send.</source>
        <translation>未发送任何数据：该驱动芯片没有需要发送的寄存器数据。</translation>
    </message>
    <message>
        <source>Are you sure you want to restore to the default valuse?</source>
        <translation>确定要恢复默认值吗？</translation>
    </message>
    <message>
        <source>Normal Mode</source>
        <translation>普通模式</translation>
    </message>
    <message>
        <source>Advanced Mode</source>
        <translation>高级模式</translation>
    </message>
    <message>
        <source>Question</source>
        <translation>询问</translation>
    </message>
</context>
<context>
    <name>WinRegister_SM16227Class</name>
    <message>
        <source>Lower Ghost Elimination 1 ：</source>
        <translation>下消影1 ：</translation>
    </message>
    <message>
        <source>Lower Ghost Elimination 2 ：</source>
        <translation>下消影2 ：</translation>
    </message>
    <message>
        <source>Color Cast Compensation ：</source>
        <translation>偏色补偿 ：</translation>
    </message>
    <message>
        <source>First Scan Dim Compensation ：</source>
        <translation>首扫偏暗补偿 ：</translation>
    </message>
    <message>
        <source>Reg 1 ：</source>
        <translation>寄存器1 ：</translation>
    </message>
    <message>
        <source>WinRegister_SM16227</source>
        <translation>SM16227寄存器配置</translation>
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
        <translation>电流增益</translation>
    </message>
    <message>
        <source>Synchronize</source>
        <translation>同步</translation>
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
        <translation>高级模式</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>默认</translation>
    </message>
    <message>
        <source>Send</source>
        <translation>发送</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>应用</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>关闭</translation>
    </message>
</context>
<context>
    <name>WinRegister_SM16237</name>
    <message>
        <source>Register Config SM16237</source>
        <translation>寄存器配置 SM16237</translation>
    </message>
    <message>
        <source>Tips</source>
        <translation>提示</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>错误</translation>
    </message>
    <message>
        <source>The value of register cannot be empty!</source>
        <translation>寄存器的值不能为空！</translation>
    </message>
    <message>
        <source>Parameters sent successfully!</source>
        <translation>参数发送成功！</translation>
    </message>
    <message>
        <source>Parameters sending failed!
Error : </source>
        <translation>参数发送失败！
错误：</translation>
    </message>
    <message>
        <source>Nothing was sent: this driver chip has no register data to send.</source>
        <translation>未发送任何数据：该驱动芯片没有需要发送的寄存器数据。</translation>
    </message>
    <message>
        <source>Are you sure you want to restore to the default valuse?</source>
        <translation>确定要恢复默认值吗？</translation>
    </message>
    <message>
        <source>Normal Mode</source>
        <translation>普通模式</translation>
    </message>
    <message>
        <source>Advanced Mode</source>
        <translation>高级模式</translation>
    </message>
    <message>
        <source>Question</source>
        <translation>询问</translation>
    </message>
</context>
<context>
    <name>WinRegister_SM16237Class</name>
    <message>
        <source>Lower Ghost Elimination 1 Level ：</source>
        <translation>下消影1等级 ：</translation>
    </message>
    <message>
        <source>Lower Ghost Elimination 2 Level ：</source>
        <translation>下消影2等级 ：</translation>
    </message>
    <message>
        <source>Low Gray Color Cast Compensation ：</source>
        <translation>低灰偏色补偿 ：</translation>
    </message>
    <message>
        <source>First Scan Of Dim Compensation ：</source>
        <translation>首扫偏暗补偿 ：</translation>
    </message>
    <message>
        <source>Reg 1 ：</source>
        <translation>寄存器1 ：</translation>
    </message>
    <message>
        <source>Reg 2 ：</source>
        <translation>寄存器2 ：</translation>
    </message>
    <message>
        <source>WinRegister_SM16237</source>
        <translation>SM16237寄存器配置</translation>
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
        <translation>电流增益</translation>
    </message>
    <message>
        <source>Synchronize</source>
        <translation>同步</translation>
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
        <translation>高级模式</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>默认</translation>
    </message>
    <message>
        <source>Send</source>
        <translation>发送</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>应用</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>关闭</translation>
    </message>
</context>
<context>
    <name>WinRegister_SM16380</name>
    <message>
        <source>Register Config SM16380</source>
        <translation>寄存器配置 SM16380</translation>
    </message>
    <message>
        <source>Tips</source>
        <translation>提示</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>错误</translation>
    </message>
    <message>
        <source>The value of register cannot be empty!</source>
        <translation>寄存器的值不能为空！</translation>
    </message>
    <message>
        <source>Parameters sent successfully!</source>
        <translation>参数发送成功！</translation>
    </message>
    <message>
        <source>Parameters sending failed!
Error : </source>
        <translation>参数发送失败！
错误：</translation>
    </message>
    <message>
        <source>Nothing was sent: this driver chip has no register data to send.</source>
        <translation>未发送任何数据：该驱动芯片没有需要发送的寄存器数据。</translation>
    </message>
    <message>
        <source>Are you sure you want to restore to the default valuse?</source>
        <translation>确定要恢复默认值吗？</translation>
    </message>
    <message>
        <source>Normal Mode</source>
        <translation>普通模式</translation>
    </message>
    <message>
        <source>Advanced Mode</source>
        <translation>高级模式</translation>
    </message>
    <message>
        <source>Question</source>
        <translation>询问</translation>
    </message>
</context>
<context>
    <name>WinRegister_SM16380Class</name>
    <message>
        <source>Open</source>
        <translation>开启</translation>
    </message>
    <message>
        <source>Ghost Elimination Level ：</source>
        <translation>消影等级 ：</translation>
    </message>
    <message>
        <source>Ghost Elimination Time ：</source>
        <translation>消影时间 ：</translation>
    </message>
    <message>
        <source>Ghost Elimination Enhance ：</source>
        <translation>消影增强 ：</translation>
    </message>
    <message>
        <source>First Scan Dark Offset ：</source>
        <translation>首扫暗偏移 ：</translation>
    </message>
    <message>
        <source>Low Grayscale Offset ：</source>
        <translation>低灰偏移 ：</translation>
    </message>
    <message>
        <source>Grayscale Smooth Level ：</source>
        <translation>灰度平滑等级 ：</translation>
    </message>
    <message>
        <source>Coupling Optimization ：</source>
        <translation>耦合优化 ：</translation>
    </message>
    <message>
        <source>Energy Saving Enable ：</source>
        <translation>节能使能 ：</translation>
    </message>
    <message>
        <source>Energy Saving Mode ：</source>
        <translation>节能模式 ：</translation>
    </message>
    <message>
        <source>Reg 1 ：</source>
        <translation>寄存器1 ：</translation>
    </message>
    <message>
        <source>Reg 2 ：</source>
        <translation>寄存器2 ：</translation>
    </message>
    <message>
        <source>Reg 3 ：</source>
        <translation>寄存器3 ：</translation>
    </message>
    <message>
        <source>Reg 4 ：</source>
        <translation>寄存器4 ：</translation>
    </message>
    <message>
        <source>Reg 5 ：</source>
        <translation>寄存器5 ：</translation>
    </message>
    <message>
        <source>Reg 6 ：</source>
        <translation>寄存器6 ：</translation>
    </message>
    <message>
        <source>Reg 7 ：</source>
        <translation>寄存器7 ：</translation>
    </message>
    <message>
        <source>WinRegister_SM16380</source>
        <translation>SM16380寄存器配置</translation>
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
        <translation>电流增益</translation>
    </message>
    <message>
        <source>Synchronize</source>
        <translation>同步</translation>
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
        <translation>高级模式</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>默认</translation>
    </message>
    <message>
        <source>Send</source>
        <translation>发送</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>应用</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>关闭</translation>
    </message>
</context>
<context>
    <name>WinRegister_SM16380SH</name>
    <message>
        <source>Register Config SM16380SH</source>
        <translation>寄存器配置 SM16380SH</translation>
    </message>
    <message>
        <source>Tips</source>
        <translation>提示</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>错误</translation>
    </message>
    <message>
        <source>The value of register cannot be empty!</source>
        <translation>寄存器的值不能为空！</translation>
    </message>
    <message>
        <source>Parameters sent successfully!</source>
        <translation>参数发送成功！</translation>
    </message>
    <message>
        <source>Parameters sending failed!
Error : </source>
        <translation>参数发送失败！
错误：</translation>
    </message>
    <message>
        <source>Nothing was sent: this driver chip has no register data to send.</source>
        <translation>未发送任何数据：该驱动芯片没有需要发送的寄存器数据。</translation>
    </message>
    <message>
        <source>Are you sure you want to restore to the default valuse?</source>
        <translation>确定要恢复默认值吗？</translation>
    </message>
    <message>
        <source>Normal Mode</source>
        <translation>普通模式</translation>
    </message>
    <message>
        <source>Advanced Mode</source>
        <translation>高级模式</translation>
    </message>
    <message>
        <source>Question</source>
        <translation>询问</translation>
    </message>
</context>
<context>
    <name>WinRegister_SM16380SHClass</name>
    <message>
        <source>Ghost Elimination Level ：</source>
        <translation>消影等级 ：</translation>
    </message>
    <message>
        <source>Text Ghosting Elimination ：</source>
        <translation>文字残影消除 ：</translation>
    </message>
    <message>
        <source>First Scan Dark Offset ：</source>
        <translation>首扫暗偏移 ：</translation>
    </message>
    <message>
        <source>Low Grayscale Smoothing ：</source>
        <translation>低灰平滑 ：</translation>
    </message>
    <message>
        <source>Low Gray Compensation 1 ：</source>
        <translation>低灰补偿1 ：</translation>
    </message>
    <message>
        <source>Low Gray Compensation 2 ：</source>
        <translation>低灰补偿2 ：</translation>
    </message>
    <message>
        <source>Low Gray Streak Improve ：</source>
        <translation>低灰条纹改善 ：</translation>
    </message>
    <message>
        <source>Coupling Optimization ：</source>
        <translation>耦合优化 ：</translation>
    </message>
    <message>
        <source>Cross Board Optimization ：</source>
        <translation>跨板优化 ：</translation>
    </message>
    <message>
        <source>Current Detection Level ：</source>
        <translation>电流检测等级 ：</translation>
    </message>
    <message>
        <source>Brightness Adjustment ：</source>
        <translation>亮度调节 ：</translation>
    </message>
    <message>
        <source>Dynamic Energy-Saving</source>
        <translation>动态节能</translation>
    </message>
    <message>
        <source>Standby Mode</source>
        <translation>待机模式</translation>
    </message>
    <message>
        <source>Reg 1 ：</source>
        <translation>寄存器1 ：</translation>
    </message>
    <message>
        <source>Reg 2 ：</source>
        <translation>寄存器2 ：</translation>
    </message>
    <message>
        <source>Reg 3 ：</source>
        <translation>寄存器3 ：</translation>
    </message>
    <message>
        <source>Reg 4 ：</source>
        <translation>寄存器4 ：</translation>
    </message>
    <message>
        <source>Reg 5 ：</source>
        <translation>寄存器5 ：</translation>
    </message>
    <message>
        <source>Reg 6 ：</source>
        <translation>寄存器6 ：</translation>
    </message>
    <message>
        <source>Reg 7 ：</source>
        <translation>寄存器7 ：</translation>
    </message>
    <message>
        <source>Reg 8 ：</source>
        <translation>寄存器8 ：</translation>
    </message>
    <message>
        <source>Reg 9 ：</source>
        <translation>寄存器9 ：</translation>
    </message>
    <message>
        <source>Reg 10 ：</source>
        <translation>寄存器10 ：</translation>
    </message>
    <message>
        <source>Reg 11 ：</source>
        <translation>寄存器11 ：</translation>
    </message>
    <message>
        <source>Reg 12 ：</source>
        <translation>寄存器12 ：</translation>
    </message>
    <message>
        <source>Reg 13 ：</source>
        <translation>寄存器13 ：</translation>
    </message>
    <message>
        <source>Reg 14 ：</source>
        <translation>寄存器14 ：</translation>
    </message>
    <message>
        <source>Reg 15 ：</source>
        <translation>寄存器15 ：</translation>
    </message>
    <message>
        <source>Reg 16 ：</source>
        <translation>寄存器16 ：</translation>
    </message>
    <message>
        <source>Reg 17 ：</source>
        <translation>寄存器17 ：</translation>
    </message>
    <message>
        <source>Reg 18 ：</source>
        <translation>寄存器18 ：</translation>
    </message>
    <message>
        <source>Reg 19 ：</source>
        <translation>寄存器19 ：</translation>
    </message>
    <message>
        <source>Reg 20 ：</source>
        <translation>寄存器20 ：</translation>
    </message>
    <message>
        <source>Reg 21 ：</source>
        <translation>寄存器21 ：</translation>
    </message>
    <message>
        <source>Reg 22 ：</source>
        <translation>寄存器22 ：</translation>
    </message>
    <message>
        <source>Reg 23 ：</source>
        <translation>寄存器23 ：</translation>
    </message>
    <message>
        <source>Reg 24 ：</source>
        <translation>寄存器24 ：</translation>
    </message>
    <message>
        <source>Reg 25 ：</source>
        <translation>寄存器25 ：</translation>
    </message>
    <message>
        <source>Reg 26 ：</source>
        <translation>寄存器26 ：</translation>
    </message>
    <message>
        <source>Reg 27 ：</source>
        <translation>寄存器27 ：</translation>
    </message>
    <message>
        <source>Reg 28 ：</source>
        <translation>寄存器28 ：</translation>
    </message>
    <message>
        <source>Reg 29 ：</source>
        <translation>寄存器29 ：</translation>
    </message>
    <message>
        <source>Reg 30 ：</source>
        <translation>寄存器30 ：</translation>
    </message>
    <message>
        <source>Reg 31 ：</source>
        <translation>寄存器31 ：</translation>
    </message>
    <message>
        <source>Reg 32 ：</source>
        <translation>寄存器32 ：</translation>
    </message>
    <message>
        <source>WinRegister_SM16380SH</source>
        <translation>SM16380SH寄存器配置</translation>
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
        <translation>电流增益</translation>
    </message>
    <message>
        <source>Synchronize</source>
        <translation>同步</translation>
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
        <translation>高级模式</translation>
    </message>
    <message>
        <source>Default 1</source>
        <translation>默认1</translation>
    </message>
    <message>
        <source>Default 2</source>
        <translation>默认2</translation>
    </message>
    <message>
        <source>Send</source>
        <translation>发送</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>应用</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>关闭</translation>
    </message>
</context>
<context>
    <name>WinRegister_SM16389</name>
    <message>
        <source>Register Config SM16389</source>
        <translation>寄存器配置 SM16389</translation>
    </message>
    <message>
        <source>Tips</source>
        <translation>提示</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>错误</translation>
    </message>
    <message>
        <source>The value of register cannot be empty!</source>
        <translation>寄存器的值不能为空！</translation>
    </message>
    <message>
        <source>Parameters sent successfully!</source>
        <translation>参数发送成功！</translation>
    </message>
    <message>
        <source>Parameters sending failed!
Error : </source>
        <translation>参数发送失败！
错误：</translation>
    </message>
    <message>
        <source>Nothing was sent: this driver chip has no register data to send.</source>
        <translation>未发送任何数据：该驱动芯片没有需要发送的寄存器数据。</translation>
    </message>
    <message>
        <source>Are you sure you want to restore to the default valuse?</source>
        <translation>确定要恢复默认值吗？</translation>
    </message>
    <message>
        <source>Normal Mode</source>
        <translation>普通模式</translation>
    </message>
    <message>
        <source>Advanced Mode</source>
        <translation>高级模式</translation>
    </message>
    <message>
        <source>Question</source>
        <translation>询问</translation>
    </message>
</context>
<context>
    <name>WinRegister_SM16389Class</name>
    <message>
        <source>Open</source>
        <translation>开启</translation>
    </message>
    <message>
        <source>Ghost Elimination 1 Level ：</source>
        <translation>消影1等级 ：</translation>
    </message>
    <message>
        <source>Ghost Elimination 1 Time ：</source>
        <translation>消影1时间 ：</translation>
    </message>
    <message>
        <source>Ghost Elimination 2 Enable ：</source>
        <translation>消影2使能 ：</translation>
    </message>
    <message>
        <source>Ghost Elimination 2 Level ：</source>
        <translation>消影2等级 ：</translation>
    </message>
    <message>
        <source>Ghost Elimination 3 Enable ：</source>
        <translation>消影3使能 ：</translation>
    </message>
    <message>
        <source>Ghost Elimination 3 Level ：</source>
        <translation>消影3等级 ：</translation>
    </message>
    <message>
        <source>First Scan Offset Level ：</source>
        <translation>首扫偏移等级 ：</translation>
    </message>
    <message>
        <source>First Scan Offset Time ：</source>
        <translation>首扫偏移时间 ：</translation>
    </message>
    <message>
        <source>Low Gray Offset 1 ：</source>
        <translation>低灰偏移1 ：</translation>
    </message>
    <message>
        <source>Low Gray Offset 2 ：</source>
        <translation>低灰偏移2 ：</translation>
    </message>
    <message>
        <source>Low Gray Streak Improve ：</source>
        <translation>低灰条纹改善 ：</translation>
    </message>
    <message>
        <source>Low Gray Smooth ：</source>
        <translation>低灰平滑 ：</translation>
    </message>
    <message>
        <source>Coupling Enhanced Mode ：</source>
        <translation>耦合增强模式 ：</translation>
    </message>
    <message>
        <source>Coupling Level ：</source>
        <translation>耦合等级 ：</translation>
    </message>
    <message>
        <source>Coupling Optimization 1 ：</source>
        <translation>耦合优化1 ：</translation>
    </message>
    <message>
        <source>Coupling Optimization 2 ：</source>
        <translation>耦合优化2 ：</translation>
    </message>
    <message>
        <source>Energy Saving Mode ：</source>
        <translation>节能模式 ：</translation>
    </message>
    <message>
        <source>Reg 1 ：</source>
        <translation>寄存器1 ：</translation>
    </message>
    <message>
        <source>Reg 2 ：</source>
        <translation>寄存器2 ：</translation>
    </message>
    <message>
        <source>Reg 3 ：</source>
        <translation>寄存器3 ：</translation>
    </message>
    <message>
        <source>Reg 4 ：</source>
        <translation>寄存器4 ：</translation>
    </message>
    <message>
        <source>Reg 5 ：</source>
        <translation>寄存器5 ：</translation>
    </message>
    <message>
        <source>Reg 6 ：</source>
        <translation>寄存器6 ：</translation>
    </message>
    <message>
        <source>Reg 7 ：</source>
        <translation>寄存器7 ：</translation>
    </message>
    <message>
        <source>Reg 8 ：</source>
        <translation>寄存器8 ：</translation>
    </message>
    <message>
        <source>Reg 9 ：</source>
        <translation>寄存器9 ：</translation>
    </message>
    <message>
        <source>Reg 10 ：</source>
        <translation>寄存器10 ：</translation>
    </message>
    <message>
        <source>Reg 11 ：</source>
        <translation>寄存器11 ：</translation>
    </message>
    <message>
        <source>Reg 12 ：</source>
        <translation>寄存器12 ：</translation>
    </message>
    <message>
        <source>Reg 13 ：</source>
        <translation>寄存器13 ：</translation>
    </message>
    <message>
        <source>Reg 14 ：</source>
        <translation>寄存器14 ：</translation>
    </message>
    <message>
        <source>Reg 15 ：</source>
        <translation>寄存器15 ：</translation>
    </message>
    <message>
        <source>Reg 16 ：</source>
        <translation>寄存器16 ：</translation>
    </message>
    <message>
        <source>Reg 17 ：</source>
        <translation>寄存器17 ：</translation>
    </message>
    <message>
        <source>Reg 18 ：</source>
        <translation>寄存器18 ：</translation>
    </message>
    <message>
        <source>Reg 19 ：</source>
        <translation>寄存器19 ：</translation>
    </message>
    <message>
        <source>Reg 20 ：</source>
        <translation>寄存器20 ：</translation>
    </message>
    <message>
        <source>Reg 21 ：</source>
        <translation>寄存器21 ：</translation>
    </message>
    <message>
        <source>Reg 22 ：</source>
        <translation>寄存器22 ：</translation>
    </message>
    <message>
        <source>Reg 23 ：</source>
        <translation>寄存器23 ：</translation>
    </message>
    <message>
        <source>Reg 24 ：</source>
        <translation>寄存器24 ：</translation>
    </message>
    <message>
        <source>Reg 25 ：</source>
        <translation>寄存器25 ：</translation>
    </message>
    <message>
        <source>Reg 26 ：</source>
        <translation>寄存器26 ：</translation>
    </message>
    <message>
        <source>Reg 27 ：</source>
        <translation>寄存器27 ：</translation>
    </message>
    <message>
        <source>Reg 28 ：</source>
        <translation>寄存器28 ：</translation>
    </message>
    <message>
        <source>Reg 29 ：</source>
        <translation>寄存器29 ：</translation>
    </message>
    <message>
        <source>Reg 30 ：</source>
        <translation>寄存器30 ：</translation>
    </message>
    <message>
        <source>Reg 31 ：</source>
        <translation>寄存器31 ：</translation>
    </message>
    <message>
        <source>Reg 32 ：</source>
        <translation>寄存器32 ：</translation>
    </message>
    <message>
        <source>Reg 33 ：</source>
        <translation>寄存器33 ：</translation>
    </message>
    <message>
        <source>Reg 34 ：</source>
        <translation>寄存器34 ：</translation>
    </message>
    <message>
        <source>WinRegister_SM16389</source>
        <translation>SM16389寄存器配置</translation>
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
        <translation>电流增益</translation>
    </message>
    <message>
        <source>Synchronize</source>
        <translation>同步</translation>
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
        <translation>高级模式</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>默认</translation>
    </message>
    <message>
        <source>Send</source>
        <translation>发送</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>应用</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>关闭</translation>
    </message>
</context>
<context>
    <name>WinRegister_SM16509_389SF</name>
    <message>
        <source>Register Config SM16509_389SF</source>
        <translation>寄存器配置 SM16509_389SF</translation>
    </message>
    <message>
        <source>Tips</source>
        <translation>提示</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>错误</translation>
    </message>
    <message>
        <source>The value of register cannot be empty!</source>
        <translation>寄存器的值不能为空！</translation>
    </message>
    <message>
        <source>Parameters sent successfully!</source>
        <translation>参数发送成功！</translation>
    </message>
    <message>
        <source>Parameters sending failed!
Error : </source>
        <translation>参数发送失败！
错误：</translation>
    </message>
    <message>
        <source>Nothing was sent: this driver chip has no register data to send.</source>
        <translation>未发送任何数据：该驱动芯片没有需要发送的寄存器数据。</translation>
    </message>
    <message>
        <source>Are you sure you want to restore to the default valuse?</source>
        <translation>确定要恢复默认值吗？</translation>
    </message>
    <message>
        <source>Normal Mode</source>
        <translation>普通模式</translation>
    </message>
    <message>
        <source>Advanced Mode</source>
        <translation>高级模式</translation>
    </message>
    <message>
        <source>Question</source>
        <translation>询问</translation>
    </message>
</context>
<context>
    <name>WinRegister_SM16509_389SFClass</name>
    <message>
        <source>Ghost Elimination 1 Level ：</source>
        <translation>消影1等级 ：</translation>
    </message>
    <message>
        <source>Ghost Elimination 1 Time ：</source>
        <translation>消影1时间 ：</translation>
    </message>
    <message>
        <source>Ghost Elimination 2 Level ：</source>
        <translation>消影2等级 ：</translation>
    </message>
    <message>
        <source>Ghost Elimination 2 Time ：</source>
        <translation>消影2时间 ：</translation>
    </message>
    <message>
        <source>1st Scan Dark Offset Level ：</source>
        <translation>首扫暗偏移等级 ：</translation>
    </message>
    <message>
        <source>1st Scan Dark Offset Time ：</source>
        <translation>首扫暗偏移时间 ：</translation>
    </message>
    <message>
        <source>Low Gray Compensation 1 ：</source>
        <translation>低灰补偿1 ：</translation>
    </message>
    <message>
        <source>Low Gray Compensation 2 ：</source>
        <translation>低灰补偿2 ：</translation>
    </message>
    <message>
        <source>Low Gray Streak Improve ：</source>
        <translation>低灰条纹改善 ：</translation>
    </message>
    <message>
        <source>Low Grayscale Smoothing ：</source>
        <translation>低灰平滑 ：</translation>
    </message>
    <message>
        <source>Coupling Enhance Mode ：</source>
        <translation>耦合增强模式 ：</translation>
    </message>
    <message>
        <source>Enabled</source>
        <translation>使能</translation>
    </message>
    <message>
        <source>Couping Level ：</source>
        <translation>耦合等级 ：</translation>
    </message>
    <message>
        <source>Coupling Optimization 1 ：</source>
        <translation>耦合优化1 ：</translation>
    </message>
    <message>
        <source>Coupling Optimization 2 ：</source>
        <translation>耦合优化2 ：</translation>
    </message>
    <message>
        <source>Coupling Optimization 3 ：</source>
        <translation>耦合优化3 ：</translation>
    </message>
    <message>
        <source>Coupling Optimization 4 ：</source>
        <translation>耦合优化4 ：</translation>
    </message>
    <message>
        <source>Dynamic Energy-Saving</source>
        <translation>动态节能</translation>
    </message>
    <message>
        <source>Standby Mode</source>
        <translation>待机模式</translation>
    </message>
    <message>
        <source>Reg 1 ：</source>
        <translation>寄存器1 ：</translation>
    </message>
    <message>
        <source>Reg 2 ：</source>
        <translation>寄存器2 ：</translation>
    </message>
    <message>
        <source>Reg 3 ：</source>
        <translation>寄存器3 ：</translation>
    </message>
    <message>
        <source>Reg 4 ：</source>
        <translation>寄存器4 ：</translation>
    </message>
    <message>
        <source>Reg 5 ：</source>
        <translation>寄存器5 ：</translation>
    </message>
    <message>
        <source>Reg 6 ：</source>
        <translation>寄存器6 ：</translation>
    </message>
    <message>
        <source>Reg 7 ：</source>
        <translation>寄存器7 ：</translation>
    </message>
    <message>
        <source>Reg 8 ：</source>
        <translation>寄存器8 ：</translation>
    </message>
    <message>
        <source>Reg 9 ：</source>
        <translation>寄存器9 ：</translation>
    </message>
    <message>
        <source>Reg 10 ：</source>
        <translation>寄存器10 ：</translation>
    </message>
    <message>
        <source>Reg 11 ：</source>
        <translation>寄存器11 ：</translation>
    </message>
    <message>
        <source>Reg 12 ：</source>
        <translation>寄存器12 ：</translation>
    </message>
    <message>
        <source>Reg 13 ：</source>
        <translation>寄存器13 ：</translation>
    </message>
    <message>
        <source>Reg 14 ：</source>
        <translation>寄存器14 ：</translation>
    </message>
    <message>
        <source>Reg 15 ：</source>
        <translation>寄存器15 ：</translation>
    </message>
    <message>
        <source>Reg 16 ：</source>
        <translation>寄存器16 ：</translation>
    </message>
    <message>
        <source>Reg 17 ：</source>
        <translation>寄存器17 ：</translation>
    </message>
    <message>
        <source>Reg 18 ：</source>
        <translation>寄存器18 ：</translation>
    </message>
    <message>
        <source>Reg 19 ：</source>
        <translation>寄存器19 ：</translation>
    </message>
    <message>
        <source>Reg 20 ：</source>
        <translation>寄存器20 ：</translation>
    </message>
    <message>
        <source>Reg 21 ：</source>
        <translation>寄存器21 ：</translation>
    </message>
    <message>
        <source>Reg 22 ：</source>
        <translation>寄存器22 ：</translation>
    </message>
    <message>
        <source>Reg 23 ：</source>
        <translation>寄存器23 ：</translation>
    </message>
    <message>
        <source>Reg 24 ：</source>
        <translation>寄存器24 ：</translation>
    </message>
    <message>
        <source>Reg 25 ：</source>
        <translation>寄存器25 ：</translation>
    </message>
    <message>
        <source>Reg 26 ：</source>
        <translation>寄存器26 ：</translation>
    </message>
    <message>
        <source>Reg 27 ：</source>
        <translation>寄存器27 ：</translation>
    </message>
    <message>
        <source>Reg 28 ：</source>
        <translation>寄存器28 ：</translation>
    </message>
    <message>
        <source>Reg 29 ：</source>
        <translation>寄存器29 ：</translation>
    </message>
    <message>
        <source>Reg 30 ：</source>
        <translation>寄存器30 ：</translation>
    </message>
    <message>
        <source>Reg 31 ：</source>
        <translation>寄存器31 ：</translation>
    </message>
    <message>
        <source>Reg 32 ：</source>
        <translation>寄存器32 ：</translation>
    </message>
    <message>
        <source>Reg 33 ：</source>
        <translation>寄存器33 ：</translation>
    </message>
    <message>
        <source>Reg 34 ：</source>
        <translation>寄存器34 ：</translation>
    </message>
    <message>
        <source>WinRegister_SM16509_389SF</source>
        <translation>SM16509_389SF寄存器配置</translation>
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
        <translation>电流增益</translation>
    </message>
    <message>
        <source>Synchronize</source>
        <translation>同步</translation>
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
        <translation>高级模式</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>默认</translation>
    </message>
    <message>
        <source>Send</source>
        <translation>发送</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>应用</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>关闭</translation>
    </message>
</context>
<context>
    <name>WinRegister_mosChip</name>
    <message>
        <source>Mode 2</source>
        <translation>模式2</translation>
    </message>
    <message>
        <source>Mode 1</source>
        <translation>模式1</translation>
    </message>
    <message>
        <source>Normal</source>
        <translation>正常</translation>
    </message>
    <message>
        <source>Open circuit detection enhancement mode</source>
        <translation>开路检测增强模式</translation>
    </message>
    <message>
        <source>Register Config %1</source>
        <translation>寄存器配置 %1</translation>
    </message>
    <message>
        <source>Are you sure you want to restore to the default valuse?</source>
        <translation>确定要恢复默认值吗？</translation>
    </message>
    <message>
        <source>Question</source>
        <translation>询问</translation>
    </message>
</context>
<context>
    <name>WinRegister_mosChipClass</name>
    <message>
        <source>WinRegister_mosChip</source>
        <translation>译码芯片寄存器配置</translation>
    </message>
    <message>
        <source>Ghost Elimination Voltage ：</source>
        <translation>消影电压 ：</translation>
    </message>
    <message>
        <source>Ghost Elimination Type ：</source>
        <translation>消影类型 ：</translation>
    </message>
    <message>
        <source>Ghost Elimination Level ：</source>
        <translation>消影等级 ：</translation>
    </message>
    <message>
        <source>Ghost Elimination Enhancement</source>
        <translation>消影增强</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>默认</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>应用</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>关闭</translation>
    </message>
</context>
<context>
    <name>WinRegister_zeroChip</name>
    <message>
        <source>Register Config %1</source>
        <translation>寄存器配置 %1</translation>
    </message>
    <message>
        <source>Tips</source>
        <translation>提示</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>错误</translation>
    </message>
    <message>
        <source>The value of register cannot be empty!</source>
        <translation>寄存器的值不能为空！</translation>
    </message>
    <message>
        <source>Parameters sent successfully!</source>
        <translation>参数发送成功！</translation>
    </message>
    <message>
        <source>Parameters sending failed!
Error : </source>
        <translation>参数发送失败！
错误：</translation>
    </message>
    <message>
        <source>Nothing was sent: this driver chip has no register data to send.</source>
        <translation>未发送任何数据：该驱动芯片没有需要发送的寄存器数据。</translation>
    </message>
    <message>
        <source>Are you sure you want to restore to the default valuse?</source>
        <translation>确定要恢复默认值吗？</translation>
    </message>
    <message>
        <source>Normal Mode</source>
        <translation>普通模式</translation>
    </message>
    <message>
        <source>Advanced Mode</source>
        <translation>高级模式</translation>
    </message>
    <message>
        <source>Question</source>
        <translation>询问</translation>
    </message>
</context>
<context>
    <name>WinRegister_zeroChipClass</name>
    <message>
        <source>Reg 1 ：</source>
        <translation>寄存器1 ：</translation>
    </message>
    <message>
        <source>WinRegister_zeroChip</source>
        <translation>单线芯片寄存器配置</translation>
    </message>
    <message>
        <source>Current Gain</source>
        <translation>电流增益</translation>
    </message>
    <message>
        <source>Synchronize</source>
        <translation>同步</translation>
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
        <translation>高级模式</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>默认</translation>
    </message>
    <message>
        <source>Send</source>
        <translation>发送</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>应用</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>关闭</translation>
    </message>
</context>
<context>
    <name>ZeroChipDisplayClass</name>
    <message>
        <source>ZeroChipDisplay</source>
        <translation>单线芯片显示参数</translation>
    </message>
    <message>
        <source>Speed(kbps) ：</source>
        <translation>速率(kbps)：</translation>
    </message>
    <message>
        <source>Cycle Time ：</source>
        <translation>周期：</translation>
    </message>
    <message>
        <source>us</source>
        <translation>us</translation>
    </message>
    <message>
        <source>Gray Level ：</source>
        <translation>灰度等级：</translation>
    </message>
    <message>
        <source>Even Break Reverse Enabled</source>
        <translation>偶数断点反向使能</translation>
    </message>
    <message>
        <source>Odd Break Reverse Enabled</source>
        <translation>奇数断点反向使能</translation>
    </message>
    <message>
        <source>Logic 0 Length(ns) ：</source>
        <translation>0码高电平时间(ns)：</translation>
    </message>
    <message>
        <source>Low Level Length ：</source>
        <translation>低电平时间：</translation>
    </message>
    <message>
        <source>ns</source>
        <translation>ns</translation>
    </message>
    <message>
        <source>Logic 1 Length(ns) ：</source>
        <translation>1码高电平时间(ns)：</translation>
    </message>
</context>
<context>
    <name>processStateDlg</name>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Progress</source>
        <translation>进度</translation>
    </message>
</context>
</TS>
