<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN">
<context>
    <name>AboutMode</name>
    <message>
        <source>%1 version %2</source>
        <translation>%1 版本 %2</translation>
    </message>
    <message>
        <source>Check for support and updates &lt;a href=&quot;%1&quot;&gt;%2&lt;/a&gt;</source>
        <translation>支持与更新：&lt;a href=&quot;%1&quot;&gt;%2&lt;/a&gt;</translation>
    </message>
    <message>
        <source>Diagnostics</source>
        <translation>诊断</translation>
    </message>
    <message>
        <source>Close Diagnostics</source>
        <translation>关闭诊断</translation>
    </message>
</context>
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
    <message>
        <source>The device is not supported by this version of software</source>
        <translation>此版本软件不支持该设备</translation>
    </message>
    <message>
        <source>Service required. Please contact VELKO tech support</source>
        <translation>需要维修。请联系 VELKO 技术支持</translation>
    </message>
    <message>
        <source>The device driver for the VELKO device is not installed or outdated. Please download and install the latest one from </source>
        <translation>VELKO 设备的驱动程序未安装或已过期。请从以下地址下载并安装最新版本：</translation>
    </message>
    <message>
        <source>Insufficient permission for usb device</source>
        <translation>USB 设备权限不足</translation>
    </message>
    <message>
        <source>The device firmware is outdated. Please update to latest version</source>
        <translation>设备固件已过期。请更新到最新版本</translation>
    </message>
    <message>
        <source>The sensor %1 did not respond while starting up</source>
        <translation>传感器 %1 在启动时没有响应</translation>
    </message>
    <message>
        <source>The training database could not be read: %1.</source>
        <translation>无法读取练习数据库：%1。</translation>
    </message>
</context>
<context>
    <name>ConfirmPopup</name>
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
    <name>Diagnostics</name>
    <message>
        <source>Update</source>
        <translation>更新</translation>
    </message>
    <message>
        <source>The sensor %1 is in use. It restarts to take the new firmware, and its range stops until the update is done. Update now?</source>
        <translation>传感器 %1 正在使用中。它将重启以载入新固件，其靶位将暂停直到更新完成。立即更新吗？</translation>
    </message>
    <message>
        <source>The device is not supported by this version of software</source>
        <translation>此版本软件不支持该设备</translation>
    </message>
    <message>
        <source>Service required. Please contact VELKO tech support</source>
        <translation>需要维修。请联系 VELKO 技术支持</translation>
    </message>
    <message>
        <source>Update is available to firmware version %1</source>
        <translation>可更新到固件版本 %1</translation>
    </message>
    <message>
        <source>Firmware is up to date</source>
        <translation>固件已是最新</translation>
    </message>
    <message>
        <source>Connected devices</source>
        <translation>已连接的设备</translation>
    </message>
    <message>
        <source>Update status</source>
        <translation>更新状态</translation>
    </message>
    <message>
        <source>Device model</source>
        <translation>设备型号</translation>
    </message>
    <message>
        <source>Serial number</source>
        <translation>序列号</translation>
    </message>
    <message>
        <source>Hardware version</source>
        <translation>硬件版本</translation>
    </message>
    <message>
        <source>Firmware version</source>
        <translation>固件版本</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>状态</translation>
    </message>
    <message>
        <source>No devices connected</source>
        <translation>未连接设备</translation>
    </message>
    <message>
        <source>Log</source>
        <translation>日志</translation>
    </message>
    <message>
        <source>The device did not respond while starting up</source>
        <translation>设备在启动时没有响应</translation>
    </message>
</context>
<context>
    <name>FileNameText</name>
    <message>
        <source>“%1”</source>
        <comment>a file name or path set apart within a sentence, with the quotes of the language</comment>
        <translation>“%1”</translation>
    </message>
</context>
<context>
    <name>Firmware</name>
    <message>
        <source>it holds another image than when the program started</source>
        <translation>其中的映像与软件启动时不同</translation>
    </message>
</context>
<context>
    <name>FirmwareManager</name>
    <message>
        <source>not a regular file but a FIFO</source>
        <translation>不是普通文件，而是 FIFO</translation>
    </message>
    <message>
        <source>not a regular file but a character device</source>
        <translation>不是普通文件，而是字符设备</translation>
    </message>
    <message>
        <source>not a regular file but a block device</source>
        <translation>不是普通文件，而是块设备</translation>
    </message>
    <message>
        <source>not a regular file but a socket</source>
        <translation>不是普通文件，而是套接字</translation>
    </message>
    <message>
        <source>not a regular file but a folder</source>
        <translation>不是普通文件，而是文件夹</translation>
    </message>
    <message>
        <source>not a regular file but one of an unknown kind</source>
        <translation>不是普通文件，而是未知类型的对象</translation>
    </message>
    <message>
        <source>cannot be read: %1</source>
        <translation>无法读取：%1</translation>
    </message>
    <message>
        <source>too short for a firmware file</source>
        <translation>对于固件文件来说太短</translation>
    </message>
    <message>
        <source>cannot be opened: %1</source>
        <translation>无法打开：%1</translation>
    </message>
    <message>
        <source>changed while it was opened</source>
        <translation>在打开时发生了变化</translation>
    </message>
    <message>
        <source>the same image as %1</source>
        <translation>与%1的映像相同</translation>
    </message>
    <message>
        <source>its name carries no product id and hardware version</source>
        <translation>其名称既不含产品 ID，也不含硬件版本</translation>
    </message>
    <message>
        <source>its size differs from the one its content gives</source>
        <translation>其大小与其内容给出的大小不同</translation>
    </message>
    <message>
        <source>not a firmware file of this format</source>
        <translation>不是此格式的固件文件</translation>
    </message>
    <message>
        <source>its checksum does not match its content</source>
        <translation>其校验和与内容不符</translation>
    </message>
    <message>
        <source>its product id or hardware version differs from its name</source>
        <translation>其产品 ID 或硬件版本与名称不同</translation>
    </message>
    <message>
        <source>Firmware: %1 skipped: %2.</source>
        <translation>固件：已跳过%1：%2。</translation>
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
    <name>MainWindow</name>
    <message>
        <source>Are you sure you want to quit application?</source>
        <translation>确定要退出程序吗？</translation>
    </message>
    <message>
        <source>Your attention needed</source>
        <translation>需要您注意</translation>
    </message>
    <message>
        <source>Leave the full screen mode</source>
        <translation>退出全屏</translation>
    </message>
    <message>
        <source>Display the window in full screen</source>
        <translation>全屏显示窗口</translation>
    </message>
    <message>
        <source>Shooting</source>
        <translation>射击</translation>
    </message>
    <message>
        <source>Preferences</source>
        <translation>首选项</translation>
    </message>
    <message>
        <source>About</source>
        <translation>关于</translation>
    </message>
    <message>
        <source>Deleting...</source>
        <translation>正在删除…</translation>
    </message>
    <message>
        <source>Importing %1</source>
        <translation>正在导入%1</translation>
    </message>
    <message>
        <source>Exporting to %1</source>
        <translation>正在导出到%1</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>确定</translation>
    </message>
    <message>
        <source>Saving the practice...</source>
        <translation>正在保存练习…</translation>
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
    <message>
        <source>The practice could not be saved: %1.</source>
        <translation>无法保存练习：%1。</translation>
    </message>
</context>
<context>
    <name>RangeView_CatalogMode_SelectSessionStep</name>
    <message>
        <source>Unsupported target</source>
        <translation>不支持的靶纸</translation>
    </message>
    <message numerus="yes">
        <source>%n shot(s)</source>
        <translation>
            <numerusform>%n 发</numerusform>
        </translation>
    </message>
    <message>
        <source>Select file(s) to import from</source>
        <translation>选择要导入的文件</translation>
    </message>
    <message>
        <source>Velko files (*.%1)</source>
        <translation>Velko 文件 (*.%1)</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>导入</translation>
    </message>
    <message>
        <source>Select file to export to</source>
        <translation>选择导出目标文件</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>导出</translation>
    </message>
    <message>
        <source>Shooters</source>
        <translation>射手</translation>
    </message>
    <message>
        <source>No items</source>
        <translation>无项目</translation>
    </message>
    <message>
        <source>Practices</source>
        <translation>练习</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>返回</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>删除</translation>
    </message>
    <message>
        <source>Are you sure you want to permanently delete selected item(s)?</source>
        <translation>确定要永久删除所选项目吗？</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>打开</translation>
    </message>
    <message>
        <source>Listing practices…</source>
        <translation>正在读取练习…</translation>
    </message>
</context>
<context>
    <name>RangeView_CatalogMode_SessionViewStep</name>
    <message>
        <source>Back</source>
        <translation>返回</translation>
    </message>
    <message>
        <source>Previous session</source>
        <translation>上一次练习</translation>
    </message>
    <message>
        <source>Next session</source>
        <translation>下一次练习</translation>
    </message>
</context>
<context>
    <name>RangeView_Footer</name>
    <message>
        <source>Home</source>
        <translation>主页</translation>
    </message>
</context>
<context>
    <name>RangeView_PracticeMode_CalibrationStep</name>
    <message>
        <source>Aim at the target to see the optical sensor&apos;s field of view. Take a shot and then move the gun off target to see the preview image.</source>
        <translation>瞄准靶子即可看到光学传感器的视野。击发一次后将枪移离靶子，即可看到预览图像。</translation>
    </message>
    <message>
        <source>Vision</source>
        <translation>视野</translation>
    </message>
    <message>
        <source>Preview mode</source>
        <translation>预览模式</translation>
    </message>
    <message>
        <source>Shot sensitivity</source>
        <translation>击发灵敏度</translation>
    </message>
    <message>
        <source>Max sensitivity</source>
        <translation>最高灵敏度</translation>
    </message>
    <message>
        <source>Min sensitivity</source>
        <translation>最低灵敏度</translation>
    </message>
    <message>
        <source>Ultra sensitive mode</source>
        <translation>超灵敏模式</translation>
    </message>
    <message>
        <source>Filter foreign shots</source>
        <translation>过滤他人射击</translation>
    </message>
    <message>
        <source>Back to Shooting</source>
        <translation>返回射击</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>返回</translation>
    </message>
    <message>
        <source>Clear target</source>
        <translation>清空靶面</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>继续</translation>
    </message>
</context>
<context>
    <name>RangeView_PracticeMode_ConfigureHardwareStep</name>
    <message>
        <source>The device is not supported by this version of software</source>
        <translation>此版本软件不支持该设备</translation>
    </message>
    <message>
        <source>Service required. Please contact VELKO tech support</source>
        <translation>需要维修。请联系 VELKO 技术支持</translation>
    </message>
    <message>
        <source>The device firmware is outdated. Please update to latest version</source>
        <translation>设备固件已过期。请更新到最新版本</translation>
    </message>
    <message>
        <source>This device is already used in another window</source>
        <translation>该设备已在另一个窗口中使用</translation>
    </message>
    <message>
        <source>Update is available to firmware version %1</source>
        <translation>可更新到固件版本 %1</translation>
    </message>
    <message>
        <source>%1 - %2 (s/n: %3)</source>
        <translation>%1 - %2（序列号：%3）</translation>
    </message>
    <message>
        <source>%1 (s/n: %2)</source>
        <translation>%1（序列号：%2）</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>返回</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>继续</translation>
    </message>
    <message>
        <source>No devices</source>
        <translation>无设备</translation>
    </message>
    <message>
        <source>The device did not respond while starting up</source>
        <translation>设备在启动时没有响应</translation>
    </message>
</context>
<context>
    <name>RangeView_PracticeMode_SelectShooterStep</name>
    <message>
        <source>Back</source>
        <translation>返回</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>添加</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>继续</translation>
    </message>
    <message>
        <source>No shooter</source>
        <translation>无射手</translation>
    </message>
</context>
<context>
    <name>RangeView_PracticeMode_SelectTargetStep</name>
    <message>
        <source>Distance</source>
        <translation>距离</translation>
    </message>
    <message>
        <source>Caliber</source>
        <translation>口径</translation>
    </message>
    <message>
        <source>Grid view</source>
        <translation>网格视图</translation>
    </message>
    <message>
        <source>List view</source>
        <translation>列表视图</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>返回</translation>
    </message>
    <message>
        <source>Print target</source>
        <translation>打印靶纸</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>继续</translation>
    </message>
</context>
<context>
    <name>RangeView_PracticeMode_ShootingStep</name>
    <message>
        <source>Stop practice</source>
        <translation>结束练习</translation>
    </message>
    <message>
        <source>Make correction</source>
        <translation>修正</translation>
    </message>
    <message>
        <source>Calibration</source>
        <translation>校准</translation>
    </message>
    <message>
        <source>New session</source>
        <translation>新练习</translation>
    </message>
    <message>
        <source>Are you sure you want to restart session?</source>
        <translation>确定要重新开始练习吗？</translation>
    </message>
</context>
<context>
    <name>RangeView_TargetView</name>
    <message>
        <source>Start replay</source>
        <translation>开始回放</translation>
    </message>
    <message>
        <source>Resume replay</source>
        <translation>继续回放</translation>
    </message>
    <message>
        <source>Pause replay</source>
        <translation>暂停回放</translation>
    </message>
    <message>
        <source>Stop replay</source>
        <translation>停止回放</translation>
    </message>
    <message>
        <source>Zoom out</source>
        <translation>缩小</translation>
    </message>
    <message>
        <source>Zoom to Fit</source>
        <translation>适合窗口</translation>
    </message>
    <message>
        <source>Zoom in</source>
        <translation>放大</translation>
    </message>
</context>
<context>
    <name>RangeView_Title</name>
    <message>
        <source>Home</source>
        <translation>主页</translation>
    </message>
    <message>
        <source>Select shooter</source>
        <translation>选择射手</translation>
    </message>
    <message>
        <source>Configure hardware | %1</source>
        <translation>配置设备 | %1</translation>
    </message>
    <message>
        <source>Select target | %1</source>
        <translation>选择靶纸 | %1</translation>
    </message>
    <message>
        <source>Calibration | %1 | %2 | %3%4</source>
        <translation>校准 | %1 | %2 | %3%4</translation>
    </message>
    <message>
        <source>Practice | %1 | %2 | %3%4</source>
        <translation>练习 | %1 | %2 | %3%4</translation>
    </message>
    <message>
        <source>Practice | %1 | %2 | %3 | %4%5</source>
        <translation>练习 | %1 | %2 | %3 | %4%5</translation>
    </message>
    <message>
        <source>Catalog</source>
        <translation>记录</translation>
    </message>
    <message>
        <source>Catalog | %1 | %2 | %3 | %4%5</source>
        <translation>记录 | %1 | %2 | %3 | %4%5</translation>
    </message>
    <message>
        <source>New window</source>
        <translation>新窗口</translation>
    </message>
    <message>
        <source>Leave the full screen mode</source>
        <translation>退出全屏</translation>
    </message>
    <message>
        <source>Display the window in full screen</source>
        <translation>全屏显示窗口</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>关闭</translation>
    </message>
</context>
<context>
    <name>RangeView_UndefinedMode</name>
    <message>
        <source>Start new practice</source>
        <translation>开始新练习</translation>
    </message>
    <message>
        <source>Open recent sessions</source>
        <translation>打开最近的练习</translation>
    </message>
</context>
<context>
    <name>RealValue</name>
    <message>
        <source>%1 mm</source>
        <comment>millimetres</comment>
        <translation>%1 毫米</translation>
    </message>
    <message>
        <source>%1 m</source>
        <comment>metres</comment>
        <translation>%1 米</translation>
    </message>
    <message>
        <source>%1 ft</source>
        <comment>feet</comment>
        <translation>%1 英尺</translation>
    </message>
    <message>
        <source>%1 in</source>
        <comment>inches</comment>
        <translation>%1 英寸</translation>
    </message>
    <message>
        <source>%1 yd</source>
        <comment>yards</comment>
        <translation>%1 码</translation>
    </message>
</context>
<context>
    <name>SceneGraphChoice</name>
    <message>
        <source>Drawing with OpenGL on %1.</source>
        <translation>正在使用 OpenGL 绘制（%1）。</translation>
    </message>
    <message>
        <source>Drawing with OpenGL, as %1 asks.</source>
        <translation>按 %1 的要求，正在使用 OpenGL 绘制。</translation>
    </message>
    <message>
        <source>Drawing with OpenGL.</source>
        <translation>正在使用 OpenGL 绘制。</translation>
    </message>
    <message>
        <source>Drawing with the software renderer: OpenGL here is only the software rasterizer %1.</source>
        <translation>正在使用软件渲染器绘制：此处的 OpenGL 仅是软件光栅化器 %1。</translation>
    </message>
    <message>
        <source>Drawing with the software renderer: OpenGL is not available.</source>
        <translation>正在使用软件渲染器绘制：OpenGL 不可用。</translation>
    </message>
    <message>
        <source>Drawing with the software renderer, as %1 asks.</source>
        <translation>按 %1 的要求，正在使用软件渲染器绘制。</translation>
    </message>
    <message>
        <source>Drawing with the software renderer.</source>
        <translation>正在使用软件渲染器绘制。</translation>
    </message>
    <message>
        <source>Drawing with the graphics interface %1.</source>
        <translation>正在使用图形接口 %1 绘制。</translation>
    </message>
</context>
<context>
    <name>SessionImport</name>
    <message>
        <source>the record number of a row</source>
        <translation>某行的记录编号</translation>
    </message>
    <message>
        <source>the identifier of a practice</source>
        <translation>某次练习的标识符</translation>
    </message>
    <message>
        <source>the shooter of a practice</source>
        <translation>某次练习的射手</translation>
    </message>
    <message>
        <source>the target of a practice</source>
        <translation>某次练习的靶纸</translation>
    </message>
    <message>
        <source>the unit of the distance of a practice</source>
        <translation>某次练习的距离单位</translation>
    </message>
    <message>
        <source>the distance of a practice</source>
        <translation>某次练习的距离</translation>
    </message>
    <message>
        <source>the unit of the caliber of a practice</source>
        <translation>某次练习的口径单位</translation>
    </message>
    <message>
        <source>the caliber of a practice</source>
        <translation>某次练习的口径</translation>
    </message>
    <message>
        <source>the start time of a practice</source>
        <translation>某次练习的开始时间</translation>
    </message>
    <message>
        <source>the shot count of a practice</source>
        <translation>某次练习的射击数</translation>
    </message>
    <message>
        <source>the sample rate of a practice</source>
        <translation>某次练习的采样率</translation>
    </message>
    <message>
        <source>the shooting position of a practice</source>
        <translation>某次练习的射击姿势</translation>
    </message>
    <message>
        <source>the comments of a practice</source>
        <translation>某次练习的备注</translation>
    </message>
    <message>
        <source>the additional data of a practice</source>
        <translation>某次练习的附加数据</translation>
    </message>
    <message>
        <source>the name of a shooter</source>
        <translation>某位射手的姓名</translation>
    </message>
    <message>
        <source>the practice of an aiming trace</source>
        <translation>某条瞄准轨迹所属的练习</translation>
    </message>
    <message>
        <source>the start time of an aiming trace</source>
        <translation>某条瞄准轨迹的开始时间</translation>
    </message>
    <message>
        <source>the time at which an aiming trace entered the target</source>
        <translation>某条瞄准轨迹进入靶面的时间</translation>
    </message>
    <message>
        <source>the sample data of an aiming trace</source>
        <translation>某条瞄准轨迹的采样点</translation>
    </message>
    <message>
        <source>the position of a sample of an aiming trace</source>
        <translation>某条瞄准轨迹中采样点的位置</translation>
    </message>
    <message>
        <source>the angle of a sample of an aiming trace</source>
        <translation>某条瞄准轨迹中采样点的角度</translation>
    </message>
    <message>
        <source>the additional data of an aiming trace</source>
        <translation>某条瞄准轨迹的附加数据</translation>
    </message>
    <message>
        <source>the aiming trace of a shot</source>
        <translation>某次射击所属的瞄准轨迹</translation>
    </message>
    <message>
        <source>the time of a shot</source>
        <translation>某次射击的时间</translation>
    </message>
    <message>
        <source>the place of a shot in its aiming trace</source>
        <translation>某次射击在其瞄准轨迹中的位置</translation>
    </message>
    <message>
        <source>the position of a shot between two samples</source>
        <translation>某次射击在两个采样点之间的位置</translation>
    </message>
    <message>
        <source>the series of a shot</source>
        <translation>某次射击所属的组</translation>
    </message>
    <message>
        <source>the miss mark of a shot</source>
        <translation>某次射击的脱靶标记</translation>
    </message>
    <message>
        <source>the additional data of a shot</source>
        <translation>某次射击的附加数据</translation>
    </message>
    <message>
        <source>%1 is %2, outside the range allowed (%3 to %4)</source>
        <translation>%1为 %2，超出允许范围（%3 至 %4）</translation>
    </message>
    <message>
        <source>%1 is %2, not a whole number</source>
        <translation>%1为 %2，不是整数</translation>
    </message>
    <message>
        <source>%1 is not a number</source>
        <translation>%1不是数字</translation>
    </message>
    <message>
        <source>%1 is missing</source>
        <translation>缺少%1</translation>
    </message>
    <message>
        <source>%1 is %2, a value that this program does not know</source>
        <translation>%1为 %2，本软件不认识该值</translation>
    </message>
    <message>
        <source>%1 cannot be read</source>
        <translation>无法读取%1</translation>
    </message>
    <message>
        <source>%1 takes %2 bytes, more than this program writes there (%3 at most)</source>
        <extracomment>%1 names additional data or the samples of an aiming trace, named in the plural in many languages.</extracomment>
        <translation>%1有 %2 字节，超过了本软件在此处写入的上限（最多 %3 字节）</translation>
    </message>
    <message>
        <source>an aiming trace belongs to no practice</source>
        <translation>有一条瞄准轨迹不属于任何练习</translation>
    </message>
    <message>
        <source>a shot belongs to no aiming trace</source>
        <translation>有一次射击不属于任何瞄准轨迹</translation>
    </message>
    <message>
        <source>a shot does not lie on the aiming trace that holds it</source>
        <translation>有一次射击不在包含它的瞄准轨迹上</translation>
    </message>
    <message>
        <source>%1 rad</source>
        <extracomment>An angle in radians, %1 its number.</extracomment>
        <translation>%1 弧度</translation>
    </message>
    <message>
        <source>%1 lies between two milliseconds, at %2</source>
        <translation>%1为 %2，不是整毫秒</translation>
    </message>
    <message>
        <source>%1 is missing</source>
        <comment>of a value named in the plural in many languages</comment>
        <translation>缺少%1</translation>
    </message>
    <message>
        <source>%1 cannot be read</source>
        <comment>of a value named in the plural in many languages</comment>
        <translation>无法读取%1</translation>
    </message>
    <message>
        <source>an aiming trace holds no sample</source>
        <translation>有一条瞄准轨迹中没有任何采样点</translation>
    </message>
    <message numerus="yes">
        <source>%1 is %2, but the practice&apos;s aiming traces hold %Ln shot(s)</source>
        <translation>
            <numerusform>%1为 %2，但该练习的瞄准轨迹中有 %Ln 次射击</numerusform>
        </translation>
    </message>
    <message>
        <source>the additional data of a practice, its aiming traces and its shots take more room together than this program writes for one practice</source>
        <translation>某次练习及其瞄准轨迹和射击的附加数据合计超出了本软件为一次练习写入的量</translation>
    </message>
    <message>
        <source>%1 is %2, not in the form that this program writes</source>
        <translation>%1为%2，不是本软件写入的格式</translation>
    </message>
    <message>
        <source>the first shot of a practice is in series %1, but this program begins every practice with series %2</source>
        <translation>某次练习的第一次射击在第 %1 组，但本软件总是从第 %2 组开始一次练习</translation>
    </message>
    <message>
        <source>a shot is in series %1 after a shot in series %2, but this program numbers the series one after the other</source>
        <translation>有一次射击在第 %2 组的射击之后位于第 %1 组，但本软件按顺序为各组编号</translation>
    </message>
    <message>
        <source>%1 is %2, outside the range allowed (%3 to %4)</source>
        <comment>of a time: %2, %3 and %4 are dates and times</comment>
        <translation>%1为 %2，超出允许范围（%3 至 %4）</translation>
    </message>
</context>
<context>
    <name>SettingsEditorMode</name>
    <message>
        <source>Target background</source>
        <translation>靶面背景</translation>
    </message>
    <message>
        <source>Target &apos;White&apos;</source>
        <translation>靶面“白色”</translation>
    </message>
    <message>
        <source>Target &apos;Black&apos;</source>
        <translation>靶面“黑色”</translation>
    </message>
    <message>
        <source>Shot</source>
        <translation>弹孔</translation>
    </message>
    <message>
        <source>Shot border</source>
        <translation>弹孔边框</translation>
    </message>
    <message>
        <source>Selected shot</source>
        <translation>选中的弹孔</translation>
    </message>
    <message>
        <source>Selected shot border</source>
        <translation>选中弹孔边框</translation>
    </message>
    <message>
        <source>Aimpoint</source>
        <translation>瞄准点</translation>
    </message>
    <message>
        <source>Trace</source>
        <translation>轨迹</translation>
    </message>
    <message>
        <source>Trace 1 sec before shot</source>
        <translation>击发前 1 秒轨迹</translation>
    </message>
    <message>
        <source>Follow through trace</source>
        <translation>击发后轨迹</translation>
    </message>
    <message>
        <source>General</source>
        <translation>常规</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>语言</translation>
    </message>
    <message>
        <source>Font</source>
        <translation>字体</translation>
    </message>
    <message>
        <source>Auto replay aiming trace after the shot</source>
        <translation>击发后自动回放瞄准轨迹</translation>
    </message>
    <message>
        <source>Play shot sound</source>
        <translation>播放射击声音</translation>
    </message>
    <message>
        <source>Ask for confirmation when closing the program</source>
        <translation>关闭程序时要求确认</translation>
    </message>
    <message>
        <source>Power supply frequency</source>
        <translation>电源频率</translation>
    </message>
    <message>
        <source>Some types of lamps may cause excessive flickering.
To improve sensor performance please select the power frequency corresponding to your region.
You need to restart practice session(s) to apply the change.</source>
        <translation>某些类型的灯具可能引起严重闪烁。
为提高传感器性能，请选择与您所在地区相符的电源频率。
需要重新开始练习才能使更改生效。</translation>
    </message>
    <message>
        <source>Auto</source>
        <translation>自动</translation>
    </message>
    <message>
        <source>50 Hz</source>
        <translation>50 Hz</translation>
    </message>
    <message>
        <source>60 Hz</source>
        <translation>60 Hz</translation>
    </message>
    <message>
        <source>Auto-detected power supply frequency for %1 is %2 Hz.</source>
        <translation>自动检测到 %1 的电源频率为 %2 Hz。</translation>
    </message>
    <message>
        <source>Both 50 and 60 Hz power supply frequencies are used in %1. Please select the right frequency manually.</source>
        <translation>%1 同时使用 50 Hz 和 60 Hz 电源频率。请手动选择正确的频率。</translation>
    </message>
    <message>
        <source>Colors</source>
        <translation>颜色</translation>
    </message>
    <message>
        <source>Defaults</source>
        <translation>默认值</translation>
    </message>
    <message>
        <source>Reset storage</source>
        <translation>重置数据</translation>
    </message>
    <message>
        <source>Are you sure you want to permanently delete all data?</source>
        <translation>确定要永久删除所有数据吗？</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>重置</translation>
    </message>
    <message>
        <source>Auto-detected power supply frequency is %1 Hz.</source>
        <translation>自动检测到的电源频率为 %1 Hz。</translation>
    </message>
</context>
<context>
    <name>ShootingView_Maximized</name>
    <message>
        <source>Window %1</source>
        <translation>窗口 %1</translation>
    </message>
</context>
<context>
    <name>ShotList</name>
    <message>
        <source>Serie %1</source>
        <translation>第 %1 组</translation>
    </message>
    <message>
        <source>#</source>
        <translation>#</translation>
    </message>
    <message>
        <source>Shot index</source>
        <translation>射击序号</translation>
    </message>
    <message>
        <source>D</source>
        <translation>方</translation>
    </message>
    <message>
        <source>Shot orientation relative to center</source>
        <translation>弹着点相对于中心的方位</translation>
    </message>
    <message>
        <source>R</source>
        <translation>环</translation>
    </message>
    <message>
        <source>Score</source>
        <translation>环数</translation>
    </message>
    <message>
        <source>T</source>
        <translation>时</translation>
    </message>
    <message>
        <source>Aiming time</source>
        <translation>瞄准时间</translation>
    </message>
    <message>
        <source>S1</source>
        <translation>速1</translation>
    </message>
    <message>
        <source>Aiming trace speed (control interval) (mm/s)</source>
        <translation>瞄准轨迹速度（控制区间）(mm/s)</translation>
    </message>
</context>
<context>
    <name>ShowMessageAndQuit</name>
    <message>
        <source>Quit</source>
        <translation>退出</translation>
    </message>
</context>
<context>
    <name>Storage</name>
    <message>
        <source>Shooter %1 has a session open in a range and was not deleted.</source>
        <translation>射手 %1 有练习正在靶位中打开，未被删除。</translation>
    </message>
    <message>
        <source>Unable to delete shooter %1.</source>
        <translation>无法删除射手 %1。</translation>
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
        <translation>无法导出到文件%1。</translation>
    </message>
    <message numerus="yes">
        <source>Unable to delete %n record(s).</source>
        <translation>
            <numerusform>无法删除 %n 条记录。</numerusform>
        </translation>
    </message>
    <message>
        <source>unknown date</source>
        <extracomment>Stands for the date in &quot;the session of %1 (%2)&quot;.</extracomment>
        <translation>日期不明</translation>
    </message>
    <message>
        <source>unsupported target</source>
        <extracomment>Stands for the target&apos;s name in &quot;the session of %1 (%2)&quot;.</extracomment>
        <translation>不支持的靶纸</translation>
    </message>
    <message>
        <source>The session of %1 (%2) is open in a range and was not deleted.</source>
        <translation>%1 的练习（%2）正在靶位中打开，未被删除。</translation>
    </message>
    <message>
        <source>Unable to delete the session of %1 (%2).</source>
        <translation>无法删除 %1 的练习（%2）。</translation>
    </message>
    <message>
        <source>Unable to load the session of %1 (%2).</source>
        <translation>无法加载 %1 的练习（%2）。</translation>
    </message>
    <message>
        <source>Unable to save the session of %1 (%2): its additional data is more than the training database can hold.</source>
        <translation>无法保存 %1 的练习（%2）：其附加数据超出练习数据库的容量。</translation>
    </message>
    <message>
        <source>the training database refused the write</source>
        <translation>练习数据库拒绝了写入</translation>
    </message>
    <message>
        <source>the training database is not open</source>
        <translation>练习数据库未打开</translation>
    </message>
    <message>
        <source>its additional data is more than the training database can hold</source>
        <translation>其附加数据超出练习数据库的容量</translation>
    </message>
    <message>
        <source>%1 cannot be read.</source>
        <translation>无法读取文件%1。</translation>
    </message>
    <message>
        <source>%1 is not a session document.</source>
        <translation>文件%1不是练习文档。</translation>
    </message>
    <message>
        <source>%1 is damaged.</source>
        <translation>文件%1已损坏。</translation>
    </message>
    <message>
        <source>%1 was written by a newer version of the program.</source>
        <translation>文件%1由较新版本的软件写入。</translation>
    </message>
    <message>
        <source>Exported to %1.</source>
        <translation>已导出到%1。</translation>
    </message>
    <message>
        <source>%1 was written by an older version of the program and cannot be imported.</source>
        <translation>文件%1由较旧版本的软件写入，无法导入。</translation>
    </message>
    <message>
        <source>%1 holds no practice.</source>
        <translation>文件%1不包含任何练习。</translation>
    </message>
    <message>
        <source>%1 could not be stored in the training database: %2.</source>
        <translation>无法将文件%1保存到练习数据库：%2。</translation>
    </message>
    <message>
        <source>The session of %1 (%2) in %3 is already in the training database.</source>
        <translation>%3中 %1 的练习（%2）已在练习数据库中。</translation>
    </message>
    <message>
        <source>The session of %1 (%2) in %3 differs from the one in the training database, which was kept.</source>
        <translation>%3中 %1 的练习（%2）与练习数据库中的不同，已保留数据库中的练习。</translation>
    </message>
    <message>
        <source>The session of %1 (%2) in %3 is open in a range and was not completed.</source>
        <translation>%3中 %1 的练习（%2）正在靶位中打开，未被补全。</translation>
    </message>
    <message>
        <source>The session of %1 (%2) in %3 was completed with the shots that the training database lacked.</source>
        <translation>已用%3中练习数据库缺少的射击补全 %1 的练习（%2）。</translation>
    </message>
    <message numerus="yes">
        <source>%1: %n session(s) imported.</source>
        <translation>
            <numerusform>%1：已导入 %n 次练习。</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1: %n session(s) completed with the shots that the training database lacked.</source>
        <translation>
            <numerusform>%1：已用练习数据库缺少的射击补全 %n 次练习。</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1: %n session(s) already in the training database.</source>
        <translation>
            <numerusform>%1：%n 次练习已在练习数据库中。</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1: %n session(s) differ from those in the training database, which were kept.</source>
        <translation>
            <numerusform>%1：%n 次练习与练习数据库中的不同，已保留数据库中的练习。</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1: %n session(s) open in a range were not completed.</source>
        <translation>
            <numerusform>%1：%n 次正在靶位中打开的练习未被补全。</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n practice session(s)</source>
        <extracomment>The start of the name proposed for an export of the practices of several shooters.</extracomment>
        <translation>
            <numerusform>%n 次练习</numerusform>
        </translation>
    </message>
    <message>
        <source>The training database %1 is damaged; it was not opened and is left as it is.</source>
        <translation>练习数据库%1已损坏；未打开，保持原样。</translation>
    </message>
    <message>
        <source>The training database %1 is damaged, and no backup copy of it could be made.</source>
        <translation>练习数据库%1已损坏，且无法创建备份副本。</translation>
    </message>
    <message>
        <source>The training database %1 is damaged. A backup copy of it was made as %2; what can still be read from it stays in use.</source>
        <translation>练习数据库%1已损坏。已创建备份副本%2；其中仍可读取的内容继续使用。</translation>
    </message>
    <message>
        <source>Unable to delete the training records: %1.</source>
        <translation>无法删除练习记录：%1。</translation>
    </message>
    <message>
        <source>Unable to delete the session of %1 (%2): %3.</source>
        <translation>无法删除 %1 的练习（%2）：%3。</translation>
    </message>
    <message>
        <source>Unable to delete shooter %1: %2.</source>
        <translation>无法删除射手 %1：%2。</translation>
    </message>
    <message>
        <source>Unable to save the session of %1 (%2): %3.</source>
        <translation>无法保存 %1 的练习（%2）：%3。</translation>
    </message>
    <message>
        <source>Unable to save shooter %1: %2.</source>
        <translation>无法保存射手 %1：%2。</translation>
    </message>
    <message>
        <source>%1 could not be copied for the import: there is no room left in %2.</source>
        <translation>无法复制文件%1以进行导入：%2中已没有剩余空间。</translation>
    </message>
    <message>
        <source>%1 could not be copied for the import: the folder %2 takes no new files.</source>
        <translation>无法复制文件%1以进行导入：无法在文件夹%2中创建新文件。</translation>
    </message>
    <message>
        <source>%1: the session of %2 (%3) was not imported: %4.</source>
        <extracomment>%1 is the document, %2 and %3 the date and target of the session, %4 why it was refused (such as &quot;the caliber of a practice is -4.5 mm, outside the range allowed (1 mm to 20 mm)&quot;).</extracomment>
        <translation>%1：%2 的练习（%3）未导入：%4。</translation>
    </message>
    <message>
        <source>%1 is damaged outside its sessions: %2.</source>
        <translation>文件%1在练习之外的部分已损坏：%2。</translation>
    </message>
    <message>
        <source>its target is one that this program does not know (%1)</source>
        <translation>它使用了本软件无法识别的靶纸（%1）</translation>
    </message>
    <message>
        <source>it holds more than %1 aiming traces, more than this program records in one practice</source>
        <translation>其瞄准轨迹超过 %1 条，超出本软件在一次练习中所能记录的数量</translation>
    </message>
    <message>
        <source>it holds more than %1 shots, more than this program records in one practice</source>
        <translation>其射击超过 %1 发，超出本软件在一次练习中所能记录的数量</translation>
    </message>
    <message>
        <source>it holds more than %1 aiming samples, more than this program records in one practice</source>
        <translation>其瞄准采样点超过 %1 个，超出本软件在一次练习中所能记录的数量</translation>
    </message>
    <message>
        <source>it holds the same shot twice</source>
        <translation>同一发射击出现了两次</translation>
    </message>
    <message>
        <source>it is damaged</source>
        <translation>它已损坏</translation>
    </message>
    <message>
        <source>The session of %1 (%2) in %3 was not imported: %4.</source>
        <translation>%3中 %1 的练习（%2）未导入：%4。</translation>
    </message>
    <message numerus="yes">
        <source>%1: %n more session(s) were not imported.</source>
        <translation>
            <numerusform>%1：另有 %n 次练习未导入。</numerusform>
        </translation>
    </message>
    <message>
        <source>Unable to load the session of %1 (%2): %3.</source>
        <translation>无法加载 %1 的练习（%2）：%3。</translation>
    </message>
</context>
<context>
    <name>StorageFailure</name>
    <message>
        <source>the database is in use by another program</source>
        <translation>数据库正被其他程序使用</translation>
    </message>
    <message>
        <source>the database file is read-only</source>
        <translation>数据库文件为只读</translation>
    </message>
    <message>
        <source>the disk is full</source>
        <translation>磁盘已满</translation>
    </message>
    <message>
        <source>the disk could not be read or written</source>
        <translation>无法读写磁盘</translation>
    </message>
    <message>
        <source>the database file is damaged</source>
        <translation>数据库文件已损坏</translation>
    </message>
    <message>
        <source>the database file is missing or cannot be opened</source>
        <translation>数据库文件不存在或无法打开</translation>
    </message>
    <message>
        <source>the database reported an error</source>
        <translation>数据库报告了错误</translation>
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
    <name>UnsavedPractices</name>
    <message>
        <source>Unsaved practice %1</source>
        <extracomment>The name of a document of practices that could not be saved; %1 is its date and time. Keep %1 at the end: the program finds the documents named so by the date and time that end their names.</extracomment>
        <translation>未保存的练习 %1</translation>
    </message>
    <message numerus="yes">
        <source>%n practice session(s) could not be saved in the training database. They were saved as %1 and are restored from there at the next start.</source>
        <translation>
            <numerusform>有 %n 次练习无法保存到练习数据库，已保存为%1，下次启动时将从该文件恢复。</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n practice session(s) could not be saved, neither in the training database nor as a document.</source>
        <translation>
            <numerusform>有 %n 次练习既无法保存到练习数据库，也无法保存为文档。</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 stays in %2 until it is restored or you delete it.</source>
        <translation>文件%1将保留在%2中，直到它被恢复或您将其删除。</translation>
    </message>
    <message>
        <source>%1 in %2 was not written by this version of the program and is not restored by itself.</source>
        <translation>%2中的文件%1不是由此版本的软件写入的，不会自动恢复。</translation>
    </message>
    <message>
        <source>%1 is restored into the training database as soon as the database accepts writes (now: %2). Until then it stays in %3.</source>
        <translation>一旦练习数据库接受写入，文件%1就会恢复到练习数据库中（当前：%2）。在此之前，它保留在%3中。</translation>
    </message>
    <message numerus="yes">
        <source>%n practice session(s) that could not be saved before were restored from %1.</source>
        <translation>
            <numerusform>已从%1恢复 %n 次之前无法保存的练习。</numerusform>
        </translation>
    </message>
    <message>
        <source>The file could not be removed; you may delete it.</source>
        <translation>无法移除该文件；您可以自行删除。</translation>
    </message>
    <message>
        <source>%1 in %2 has changed since the program wrote it and is not restored by itself.</source>
        <translation>%2中的文件%1在本软件写入后已被修改，不会自动恢复。</translation>
    </message>
    <message>
        <source>If it holds practices that are missing, import it from “Open recent sessions”.</source>
        <translation>如果其中有缺失的练习，请通过“打开最近的练习”导入。</translation>
    </message>
    <message>
        <source>%1 stays in %2: this version of the program cannot restore the rest of it.</source>
        <translation>文件%1将保留在%2中：此版本的软件无法恢复其余内容。</translation>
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
    <message>
        <source>The firmware file %1 cannot be used: %2.</source>
        <translation>无法使用固件文件%1：%2。</translation>
    </message>
</context>
</TS>
