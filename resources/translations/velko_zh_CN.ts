<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN">
<context>
    <name>AddShooterPopup</name>
    <message>
        <source>Add shooter</source>
        <translation>添加射手</translation>
    </message>
    <message>
        <source>Unable to save the shooter</source>
        <translation>无法保存射手</translation>
    </message>
    <message>
        <source>Name already exists</source>
        <translation>该姓名已存在</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>姓名</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>添加</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
</context>
<context>
    <name>AppData</name>
    <message>
        <source>Existing training files are in newer format. Please reinstall the latest software.</source>
        <translation>现有的练习文件为较新格式。请安装最新版本的软件。</translation>
    </message>
    <message>
        <source>Error opening training files.</source>
        <translation>打开练习文件时出错。</translation>
    </message>
</context>
<context>
    <name>ConfirmPopup</name>
    <message>
        <source>Ok</source>
        <translation>确定</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
</context>
<context>
    <name>FontButton</name>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Defaults</source>
        <translation>默认值</translation>
    </message>
    <message>
        <source>Select</source>
        <translation>选择</translation>
    </message>
    <message>
        <source>Font</source>
        <translation>字体</translation>
    </message>
    <message>
        <source>Font style</source>
        <translation>字形</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>大小</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>预览</translation>
    </message>
</context>
<context>
    <name>PrintTargetPopup</name>
    <message>
        <source>To be placed at %1m from shooter</source>
        <translation>放置于距射手 %1 米处</translation>
    </message>
    <message>
        <source>Print target - %1</source>
        <translation>打印靶纸 - %1</translation>
    </message>
    <message>
        <source>Simulated distance to the target</source>
        <translation>模拟射击距离</translation>
    </message>
    <message>
        <source>Real distance to the printed target in meters</source>
        <translation>到打印靶纸的实际距离（米）</translation>
    </message>
    <message>
        <source>Print title</source>
        <translation>打印标题</translation>
    </message>
    <message>
        <source>Print border</source>
        <translation>打印边框</translation>
    </message>
    <message>
        <source>Print score rings</source>
        <translation>打印环线</translation>
    </message>
    <message>
        <source>Print score marks</source>
        <translation>打印环值</translation>
    </message>
    <message>
        <source>Print VELKO logo</source>
        <translation>打印 VELKO 标志</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>打印</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>预览</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
</context>
<context>
    <name>RangeData</name>
    <message>
        <source>Previous calibration settings are in use. You must recalibrate if the sensor mount was adjusted or displaced.</source>
        <translation>正在使用上次的校准。如果传感器支架已调整或移动，必须重新校准。</translation>
    </message>
    <message>
        <source>To make correction click the target at the point where you think the real breach should be. The next shot will be replaced accordingly.</source>
        <translation>进行修正：在靶上点击您认为实际弹着点所在的位置。下一发将相应移动。</translation>
    </message>
</context>
<context>
    <name>Storage</name>
    <message>
        <source>Session %1 of %2 is open in a range and was not deleted.</source>
        <translation>%2 的练习 %1 正在靶位中打开，未被删除。</translation>
    </message>
    <message>
        <source>Unable to delete session %1 of %2.</source>
        <translation>无法删除 %2 的练习 %1。</translation>
    </message>
    <message>
        <source>Shooter %1 has a session open in a range and was not deleted.</source>
        <translation>射手 %1 有练习正在靶位中打开，未被删除。</translation>
    </message>
    <message>
        <source>Unable to delete shooter %1.</source>
        <translation>无法删除射手 %1。</translation>
    </message>
    <message>
        <source>Error reading from %1.</source>
        <translation>读取 %1 时出错。</translation>
    </message>
    <message>
        <source>File %1 is not a valid VELKO document.</source>
        <translation>文件 %1 不是有效的 VELKO 文档。</translation>
    </message>
    <message>
        <source>Please reinstall the latest software for access to saved sessions in a newer format.</source>
        <translation>请安装最新版本的软件，以访问以较新格式保存的练习。</translation>
    </message>
    <message numerus="yes">
        <source>Unable to import %n file(s).</source>
        <translation>
            <numerusform>无法导入 %n 个文件。</numerusform>
        </translation>
    </message>
    <message>
        <source>Unable to export to file %1.</source>
        <translation>无法导出到文件 %1。</translation>
    </message>
    <message numerus="yes">
        <source>Unable to delete %n record(s).</source>
        <translation>
            <numerusform>无法删除 %n 条记录。</numerusform>
        </translation>
    </message>
    <message>
        <source>Unable to load session %1 of %2.</source>
        <translation>无法加载 %2 的练习 %1。</translation>
    </message>
</context>
<context>
    <name>TraceSelection</name>
    <message>
        <source>%1 sec</source>
        <translation>%1 秒</translation>
    </message>
</context>
<context>
    <name>VelkoKR</name>
    <message>
        <source>Firmware update has failed</source>
        <translation>固件更新失败</translation>
    </message>
    <message>
        <source>Starting the firmware update</source>
        <translation>正在开始固件更新</translation>
    </message>
    <message>
        <source>Erasing the flash memory</source>
        <translation>正在擦除闪存</translation>
    </message>
    <message>
        <source>Writing the firmware to the device</source>
        <translation>正在将固件写入设备</translation>
    </message>
    <message>
        <source>Validating the firmware</source>
        <translation>正在校验固件</translation>
    </message>
    <message>
        <source>Restarting the device</source>
        <translation>正在重启设备</translation>
    </message>
</context>
</TS>
