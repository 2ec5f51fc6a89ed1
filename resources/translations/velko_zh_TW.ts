<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_TW">
<context>
    <name>AboutMode</name>
    <message>
        <source>%1 version %2</source>
        <translation>%1 版本 %2</translation>
    </message>
    <message>
        <source>Check for support and updates &lt;a href=&quot;%1&quot;&gt;%2&lt;/a&gt;</source>
        <translation>支援與更新：&lt;a href=&quot;%1&quot;&gt;%2&lt;/a&gt;</translation>
    </message>
    <message>
        <source>Diagnostics</source>
        <translation>診斷</translation>
    </message>
    <message>
        <source>Close Diagnostics</source>
        <translation>關閉診斷</translation>
    </message>
</context>
<context>
    <name>AddShooterPopup</name>
    <message>
        <source>Add shooter</source>
        <translation>新增射手</translation>
    </message>
    <message>
        <source>Unable to save the shooter</source>
        <translation>無法儲存射手</translation>
    </message>
    <message>
        <source>Name already exists</source>
        <translation>此姓名已存在</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>姓名</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>新增</translation>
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
        <translation>現有的練習檔案為較新格式。請安裝最新版本的軟體。</translation>
    </message>
    <message>
        <source>Error opening training files.</source>
        <translation>開啟練習檔案時發生錯誤。</translation>
    </message>
    <message>
        <source>The device is not supported by this version of software</source>
        <translation>此版本軟體不支援該裝置</translation>
    </message>
    <message>
        <source>Service required. Please contact VELKO tech support</source>
        <translation>需要維修。請聯絡 VELKO 技術支援</translation>
    </message>
    <message>
        <source>The device driver for the VELKO device is not installed or outdated. Please download and install the latest one from </source>
        <translation>VELKO 裝置的驅動程式未安裝或已過時。請從以下網址下載並安裝最新版本：</translation>
    </message>
    <message>
        <source>Insufficient permission for usb device</source>
        <translation>USB 裝置權限不足</translation>
    </message>
    <message>
        <source>The device firmware is outdated. Please update to latest version</source>
        <translation>裝置韌體已過時。請更新至最新版本</translation>
    </message>
    <message>
        <source>The sensor %1 did not respond while starting up</source>
        <translation>感測器 %1 在啟動時沒有回應</translation>
    </message>
    <message>
        <source>The training database could not be read: %1.</source>
        <translation>無法讀取練習資料庫：%1。</translation>
    </message>
</context>
<context>
    <name>ConfirmPopup</name>
    <message>
        <source>OK</source>
        <translation>確定</translation>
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
        <translation>感測器 %1 正在使用中。它將重新啟動以載入新韌體，其靶位將暫停直到更新完成。立即更新嗎？</translation>
    </message>
    <message>
        <source>The device is not supported by this version of software</source>
        <translation>此版本軟體不支援該裝置</translation>
    </message>
    <message>
        <source>Service required. Please contact VELKO tech support</source>
        <translation>需要維修。請聯絡 VELKO 技術支援</translation>
    </message>
    <message>
        <source>Update is available to firmware version %1</source>
        <translation>可更新至韌體版本 %1</translation>
    </message>
    <message>
        <source>Firmware is up to date</source>
        <translation>韌體已是最新</translation>
    </message>
    <message>
        <source>Connected devices</source>
        <translation>已連接的裝置</translation>
    </message>
    <message>
        <source>Update status</source>
        <translation>更新狀態</translation>
    </message>
    <message>
        <source>Device model</source>
        <translation>裝置型號</translation>
    </message>
    <message>
        <source>Serial number</source>
        <translation>序號</translation>
    </message>
    <message>
        <source>Hardware version</source>
        <translation>硬體版本</translation>
    </message>
    <message>
        <source>Firmware version</source>
        <translation>韌體版本</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>狀態</translation>
    </message>
    <message>
        <source>No devices connected</source>
        <translation>未連接裝置</translation>
    </message>
    <message>
        <source>Log</source>
        <translation>日誌</translation>
    </message>
    <message>
        <source>The device did not respond while starting up</source>
        <translation>裝置在啟動時沒有回應</translation>
    </message>
</context>
<context>
    <name>FileNameText</name>
    <message>
        <source>“%1”</source>
        <comment>a file name or path set apart within a sentence, with the quotes of the language</comment>
        <translation>「%1」</translation>
    </message>
</context>
<context>
    <name>Firmware</name>
    <message>
        <source>it holds another image than when the program started</source>
        <translation>其中的映像與軟體啟動時不同</translation>
    </message>
</context>
<context>
    <name>FirmwareManager</name>
    <message>
        <source>not a regular file but a FIFO</source>
        <translation>不是一般檔案，而是 FIFO</translation>
    </message>
    <message>
        <source>not a regular file but a character device</source>
        <translation>不是一般檔案，而是字元裝置</translation>
    </message>
    <message>
        <source>not a regular file but a block device</source>
        <translation>不是一般檔案，而是區塊裝置</translation>
    </message>
    <message>
        <source>not a regular file but a socket</source>
        <translation>不是一般檔案，而是通訊端</translation>
    </message>
    <message>
        <source>not a regular file but a folder</source>
        <translation>不是一般檔案，而是資料夾</translation>
    </message>
    <message>
        <source>not a regular file but one of an unknown kind</source>
        <translation>不是一般檔案，而是未知類型的物件</translation>
    </message>
    <message>
        <source>cannot be read: %1</source>
        <translation>無法讀取：%1</translation>
    </message>
    <message>
        <source>too short for a firmware file</source>
        <translation>對韌體檔案來說太短</translation>
    </message>
    <message>
        <source>cannot be opened: %1</source>
        <translation>無法開啟：%1</translation>
    </message>
    <message>
        <source>changed while it was opened</source>
        <translation>在開啟時發生了變更</translation>
    </message>
    <message>
        <source>the same image as %1</source>
        <translation>與%1的映像相同</translation>
    </message>
    <message>
        <source>its name carries no product id and hardware version</source>
        <translation>其名稱既不含產品 ID，也不含硬體版本</translation>
    </message>
    <message>
        <source>its size differs from the one its content gives</source>
        <translation>其大小與其內容所示的大小不同</translation>
    </message>
    <message>
        <source>not a firmware file of this format</source>
        <translation>不是此格式的韌體檔案</translation>
    </message>
    <message>
        <source>its checksum does not match its content</source>
        <translation>其檢查碼與內容不符</translation>
    </message>
    <message>
        <source>its product id or hardware version differs from its name</source>
        <translation>其產品 ID 或硬體版本與名稱不同</translation>
    </message>
    <message>
        <source>Firmware: %1 skipped: %2.</source>
        <translation>韌體：已略過%1：%2。</translation>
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
        <translation>預設值</translation>
    </message>
    <message>
        <source>Select</source>
        <translation>選擇</translation>
    </message>
    <message>
        <source>Font</source>
        <translation>字型</translation>
    </message>
    <message>
        <source>Font style</source>
        <translation>字型樣式</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>大小</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>預覽</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>Are you sure you want to quit application?</source>
        <translation>確定要結束程式嗎？</translation>
    </message>
    <message>
        <source>Your attention needed</source>
        <translation>需要您注意</translation>
    </message>
    <message>
        <source>Leave the full screen mode</source>
        <translation>結束全螢幕</translation>
    </message>
    <message>
        <source>Display the window in full screen</source>
        <translation>全螢幕顯示視窗</translation>
    </message>
    <message>
        <source>Shooting</source>
        <translation>射擊</translation>
    </message>
    <message>
        <source>Preferences</source>
        <translation>偏好設定</translation>
    </message>
    <message>
        <source>About</source>
        <translation>關於</translation>
    </message>
    <message>
        <source>Deleting...</source>
        <translation>正在刪除…</translation>
    </message>
    <message>
        <source>Importing %1</source>
        <translation>正在匯入%1</translation>
    </message>
    <message>
        <source>Exporting to %1</source>
        <translation>正在匯出至%1</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>確定</translation>
    </message>
    <message>
        <source>Saving the practice...</source>
        <translation>正在儲存練習…</translation>
    </message>
</context>
<context>
    <name>PrintTargetPopup</name>
    <message>
        <source>To be placed at %1m from shooter</source>
        <translation>放置於距射手 %1 公尺處</translation>
    </message>
    <message>
        <source>Print target - %1</source>
        <translation>列印靶紙 - %1</translation>
    </message>
    <message>
        <source>Simulated distance to the target</source>
        <translation>模擬射擊距離</translation>
    </message>
    <message>
        <source>Real distance to the printed target in meters</source>
        <translation>到列印靶紙的實際距離（公尺）</translation>
    </message>
    <message>
        <source>Print title</source>
        <translation>列印標題</translation>
    </message>
    <message>
        <source>Print border</source>
        <translation>列印邊框</translation>
    </message>
    <message>
        <source>Print score rings</source>
        <translation>列印環線</translation>
    </message>
    <message>
        <source>Print score marks</source>
        <translation>列印環值</translation>
    </message>
    <message>
        <source>Print VELKO logo</source>
        <translation>列印 VELKO 標誌</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>列印</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>預覽</translation>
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
        <translation>正在使用上次的校準。如果感測器支架已調整或移動，必須重新校準。</translation>
    </message>
    <message>
        <source>To make correction click the target at the point where you think the real breach should be. The next shot will be replaced accordingly.</source>
        <translation>進行修正：在靶上點擊您認為實際彈著點所在的位置。下一發將相應移動。</translation>
    </message>
    <message>
        <source>The practice could not be saved: %1.</source>
        <translation>無法儲存練習：%1。</translation>
    </message>
</context>
<context>
    <name>RangeView_CatalogMode_SelectSessionStep</name>
    <message>
        <source>Unsupported target</source>
        <translation>不支援的靶紙</translation>
    </message>
    <message numerus="yes">
        <source>%n shot(s)</source>
        <translation>
            <numerusform>%n 發</numerusform>
        </translation>
    </message>
    <message>
        <source>Select file(s) to import from</source>
        <translation>選擇要匯入的檔案</translation>
    </message>
    <message>
        <source>Velko files (*.%1)</source>
        <translation>Velko 檔案 (*.%1)</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>匯入</translation>
    </message>
    <message>
        <source>Select file to export to</source>
        <translation>選擇匯出目標檔案</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>匯出</translation>
    </message>
    <message>
        <source>Shooters</source>
        <translation>射手</translation>
    </message>
    <message>
        <source>No items</source>
        <translation>無項目</translation>
    </message>
    <message>
        <source>Practices</source>
        <translation>練習</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>返回</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>刪除</translation>
    </message>
    <message>
        <source>Are you sure you want to permanently delete selected item(s)?</source>
        <translation>確定要永久刪除所選項目嗎？</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>開啟</translation>
    </message>
    <message>
        <source>Listing practices…</source>
        <translation>正在讀取練習…</translation>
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
        <translation>上一次練習</translation>
    </message>
    <message>
        <source>Next session</source>
        <translation>下一次練習</translation>
    </message>
</context>
<context>
    <name>RangeView_Footer</name>
    <message>
        <source>Home</source>
        <translation>首頁</translation>
    </message>
</context>
<context>
    <name>RangeView_PracticeMode_CalibrationStep</name>
    <message>
        <source>Aim at the target to see the optical sensor&apos;s field of view. Take a shot and then move the gun off target to see the preview image.</source>
        <translation>瞄準靶子即可看到光學感測器的視野。擊發一次後將槍移離靶子，即可看到預覽影像。</translation>
    </message>
    <message>
        <source>Vision</source>
        <translation>視野</translation>
    </message>
    <message>
        <source>Preview mode</source>
        <translation>預覽模式</translation>
    </message>
    <message>
        <source>Shot sensitivity</source>
        <translation>擊發靈敏度</translation>
    </message>
    <message>
        <source>Max sensitivity</source>
        <translation>最高靈敏度</translation>
    </message>
    <message>
        <source>Min sensitivity</source>
        <translation>最低靈敏度</translation>
    </message>
    <message>
        <source>Ultra sensitive mode</source>
        <translation>超靈敏模式</translation>
    </message>
    <message>
        <source>Filter foreign shots</source>
        <translation>過濾他人射擊</translation>
    </message>
    <message>
        <source>Back to Shooting</source>
        <translation>返回射擊</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>返回</translation>
    </message>
    <message>
        <source>Clear target</source>
        <translation>清除靶面</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>繼續</translation>
    </message>
</context>
<context>
    <name>RangeView_PracticeMode_ConfigureHardwareStep</name>
    <message>
        <source>The device is not supported by this version of software</source>
        <translation>此版本軟體不支援該裝置</translation>
    </message>
    <message>
        <source>Service required. Please contact VELKO tech support</source>
        <translation>需要維修。請聯絡 VELKO 技術支援</translation>
    </message>
    <message>
        <source>The device firmware is outdated. Please update to latest version</source>
        <translation>裝置韌體已過時。請更新至最新版本</translation>
    </message>
    <message>
        <source>This device is already used in another window</source>
        <translation>此裝置已在另一個視窗中使用</translation>
    </message>
    <message>
        <source>Update is available to firmware version %1</source>
        <translation>可更新至韌體版本 %1</translation>
    </message>
    <message>
        <source>%1 - %2 (s/n: %3)</source>
        <translation>%1 - %2（序號：%3）</translation>
    </message>
    <message>
        <source>%1 (s/n: %2)</source>
        <translation>%1（序號：%2）</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>返回</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>繼續</translation>
    </message>
    <message>
        <source>No devices</source>
        <translation>無裝置</translation>
    </message>
    <message>
        <source>The device did not respond while starting up</source>
        <translation>裝置在啟動時沒有回應</translation>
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
        <translation>新增</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>繼續</translation>
    </message>
    <message>
        <source>No shooter</source>
        <translation>無射手</translation>
    </message>
</context>
<context>
    <name>RangeView_PracticeMode_SelectTargetStep</name>
    <message>
        <source>Distance</source>
        <translation>距離</translation>
    </message>
    <message>
        <source>Caliber</source>
        <translation>口徑</translation>
    </message>
    <message>
        <source>Grid view</source>
        <translation>格狀檢視</translation>
    </message>
    <message>
        <source>List view</source>
        <translation>清單檢視</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>返回</translation>
    </message>
    <message>
        <source>Print target</source>
        <translation>列印靶紙</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>繼續</translation>
    </message>
</context>
<context>
    <name>RangeView_PracticeMode_ShootingStep</name>
    <message>
        <source>Stop practice</source>
        <translation>結束練習</translation>
    </message>
    <message>
        <source>Make correction</source>
        <translation>修正</translation>
    </message>
    <message>
        <source>Calibration</source>
        <translation>校準</translation>
    </message>
    <message>
        <source>New session</source>
        <translation>新練習</translation>
    </message>
    <message>
        <source>Are you sure you want to restart session?</source>
        <translation>確定要重新開始練習嗎？</translation>
    </message>
</context>
<context>
    <name>RangeView_TargetView</name>
    <message>
        <source>Start replay</source>
        <translation>開始重播</translation>
    </message>
    <message>
        <source>Resume replay</source>
        <translation>繼續重播</translation>
    </message>
    <message>
        <source>Pause replay</source>
        <translation>暫停重播</translation>
    </message>
    <message>
        <source>Stop replay</source>
        <translation>停止重播</translation>
    </message>
    <message>
        <source>Zoom out</source>
        <translation>縮小</translation>
    </message>
    <message>
        <source>Zoom to Fit</source>
        <translation>符合視窗</translation>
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
        <translation>首頁</translation>
    </message>
    <message>
        <source>Select shooter</source>
        <translation>選擇射手</translation>
    </message>
    <message>
        <source>Configure hardware | %1</source>
        <translation>設定裝置 | %1</translation>
    </message>
    <message>
        <source>Select target | %1</source>
        <translation>選擇靶紙 | %1</translation>
    </message>
    <message>
        <source>Calibration | %1 | %2 | %3%4</source>
        <translation>校準 | %1 | %2 | %3%4</translation>
    </message>
    <message>
        <source>Practice | %1 | %2 | %3%4</source>
        <translation>練習 | %1 | %2 | %3%4</translation>
    </message>
    <message>
        <source>Practice | %1 | %2 | %3 | %4%5</source>
        <translation>練習 | %1 | %2 | %3 | %4%5</translation>
    </message>
    <message>
        <source>Catalog</source>
        <translation>記錄</translation>
    </message>
    <message>
        <source>Catalog | %1 | %2 | %3 | %4%5</source>
        <translation>記錄 | %1 | %2 | %3 | %4%5</translation>
    </message>
    <message>
        <source>New window</source>
        <translation>新視窗</translation>
    </message>
    <message>
        <source>Leave the full screen mode</source>
        <translation>結束全螢幕</translation>
    </message>
    <message>
        <source>Display the window in full screen</source>
        <translation>全螢幕顯示視窗</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>關閉</translation>
    </message>
</context>
<context>
    <name>RangeView_UndefinedMode</name>
    <message>
        <source>Start new practice</source>
        <translation>開始新練習</translation>
    </message>
    <message>
        <source>Open recent sessions</source>
        <translation>開啟最近的練習</translation>
    </message>
</context>
<context>
    <name>RealValue</name>
    <message>
        <source>%1 mm</source>
        <comment>millimetres</comment>
        <translation>%1 公釐</translation>
    </message>
    <message>
        <source>%1 m</source>
        <comment>metres</comment>
        <translation>%1 公尺</translation>
    </message>
    <message>
        <source>%1 ft</source>
        <comment>feet</comment>
        <translation>%1 英尺</translation>
    </message>
    <message>
        <source>%1 in</source>
        <comment>inches</comment>
        <translation>%1 英吋</translation>
    </message>
    <message>
        <source>%1 yd</source>
        <comment>yards</comment>
        <translation>%1 碼</translation>
    </message>
</context>
<context>
    <name>SceneGraphChoice</name>
    <message>
        <source>Drawing with OpenGL on %1.</source>
        <translation>正在使用 OpenGL 繪製（%1）。</translation>
    </message>
    <message>
        <source>Drawing with OpenGL, as %1 asks.</source>
        <translation>依 %1 的要求，正在使用 OpenGL 繪製。</translation>
    </message>
    <message>
        <source>Drawing with OpenGL.</source>
        <translation>正在使用 OpenGL 繪製。</translation>
    </message>
    <message>
        <source>Drawing with the software renderer: OpenGL here is only the software rasterizer %1.</source>
        <translation>正在使用軟體算繪器繪製：此處的 OpenGL 僅是軟體點陣化器 %1。</translation>
    </message>
    <message>
        <source>Drawing with the software renderer: OpenGL is not available.</source>
        <translation>正在使用軟體算繪器繪製：無法使用 OpenGL。</translation>
    </message>
    <message>
        <source>Drawing with the software renderer, as %1 asks.</source>
        <translation>依 %1 的要求，正在使用軟體算繪器繪製。</translation>
    </message>
    <message>
        <source>Drawing with the software renderer.</source>
        <translation>正在使用軟體算繪器繪製。</translation>
    </message>
    <message>
        <source>Drawing with the graphics interface %1.</source>
        <translation>正在使用圖形介面 %1 繪製。</translation>
    </message>
</context>
<context>
    <name>SessionImport</name>
    <message>
        <source>the record number of a row</source>
        <translation>某列的記錄編號</translation>
    </message>
    <message>
        <source>the identifier of a practice</source>
        <translation>某次練習的識別碼</translation>
    </message>
    <message>
        <source>the shooter of a practice</source>
        <translation>某次練習的射手</translation>
    </message>
    <message>
        <source>the target of a practice</source>
        <translation>某次練習的靶紙</translation>
    </message>
    <message>
        <source>the unit of the distance of a practice</source>
        <translation>某次練習的距離單位</translation>
    </message>
    <message>
        <source>the distance of a practice</source>
        <translation>某次練習的距離</translation>
    </message>
    <message>
        <source>the unit of the caliber of a practice</source>
        <translation>某次練習的口徑單位</translation>
    </message>
    <message>
        <source>the caliber of a practice</source>
        <translation>某次練習的口徑</translation>
    </message>
    <message>
        <source>the start time of a practice</source>
        <translation>某次練習的開始時間</translation>
    </message>
    <message>
        <source>the shot count of a practice</source>
        <translation>某次練習的射擊數</translation>
    </message>
    <message>
        <source>the sample rate of a practice</source>
        <translation>某次練習的取樣率</translation>
    </message>
    <message>
        <source>the shooting position of a practice</source>
        <translation>某次練習的射擊姿勢</translation>
    </message>
    <message>
        <source>the comments of a practice</source>
        <translation>某次練習的備註</translation>
    </message>
    <message>
        <source>the additional data of a practice</source>
        <translation>某次練習的附加資料</translation>
    </message>
    <message>
        <source>the name of a shooter</source>
        <translation>某位射手的姓名</translation>
    </message>
    <message>
        <source>the practice of an aiming trace</source>
        <translation>某條瞄準軌跡所屬的練習</translation>
    </message>
    <message>
        <source>the start time of an aiming trace</source>
        <translation>某條瞄準軌跡的開始時間</translation>
    </message>
    <message>
        <source>the time at which an aiming trace entered the target</source>
        <translation>某條瞄準軌跡進入靶面的時間</translation>
    </message>
    <message>
        <source>the sample data of an aiming trace</source>
        <translation>某條瞄準軌跡的取樣點</translation>
    </message>
    <message>
        <source>the position of a sample of an aiming trace</source>
        <translation>某條瞄準軌跡中取樣點的位置</translation>
    </message>
    <message>
        <source>the angle of a sample of an aiming trace</source>
        <translation>某條瞄準軌跡中取樣點的角度</translation>
    </message>
    <message>
        <source>the additional data of an aiming trace</source>
        <translation>某條瞄準軌跡的附加資料</translation>
    </message>
    <message>
        <source>the aiming trace of a shot</source>
        <translation>某次射擊所屬的瞄準軌跡</translation>
    </message>
    <message>
        <source>the time of a shot</source>
        <translation>某次射擊的時間</translation>
    </message>
    <message>
        <source>the place of a shot in its aiming trace</source>
        <translation>某次射擊在其瞄準軌跡中的位置</translation>
    </message>
    <message>
        <source>the position of a shot between two samples</source>
        <translation>某次射擊在兩個取樣點之間的位置</translation>
    </message>
    <message>
        <source>the series of a shot</source>
        <translation>某次射擊所屬的組</translation>
    </message>
    <message>
        <source>the miss mark of a shot</source>
        <translation>某次射擊的脫靶標記</translation>
    </message>
    <message>
        <source>the additional data of a shot</source>
        <translation>某次射擊的附加資料</translation>
    </message>
    <message>
        <source>%1 is %2, outside the range allowed (%3 to %4)</source>
        <translation>%1為 %2，超出允許範圍（%3 至 %4）</translation>
    </message>
    <message>
        <source>%1 is %2, not a whole number</source>
        <translation>%1為 %2，不是整數</translation>
    </message>
    <message>
        <source>%1 is not a number</source>
        <translation>%1不是數字</translation>
    </message>
    <message>
        <source>%1 is missing</source>
        <translation>缺少%1</translation>
    </message>
    <message>
        <source>%1 is %2, a value that this program does not know</source>
        <translation>%1為 %2，本軟體不認得該值</translation>
    </message>
    <message>
        <source>%1 cannot be read</source>
        <translation>無法讀取%1</translation>
    </message>
    <message>
        <source>%1 takes %2 bytes, more than this program writes there (%3 at most)</source>
        <extracomment>%1 names additional data or the samples of an aiming trace, named in the plural in many languages.</extracomment>
        <translation>%1有 %2 位元組，超過了本軟體在此處寫入的上限（最多 %3 位元組）</translation>
    </message>
    <message>
        <source>an aiming trace belongs to no practice</source>
        <translation>有一條瞄準軌跡不屬於任何練習</translation>
    </message>
    <message>
        <source>a shot belongs to no aiming trace</source>
        <translation>有一次射擊不屬於任何瞄準軌跡</translation>
    </message>
    <message>
        <source>a shot does not lie on the aiming trace that holds it</source>
        <translation>有一次射擊不在包含它的瞄準軌跡上</translation>
    </message>
    <message>
        <source>%1 rad</source>
        <extracomment>An angle in radians, %1 its number.</extracomment>
        <translation>%1 弧度</translation>
    </message>
    <message>
        <source>%1 lies between two milliseconds, at %2</source>
        <translation>%1為 %2，不是整毫秒</translation>
    </message>
    <message>
        <source>%1 is missing</source>
        <comment>of a value named in the plural in many languages</comment>
        <translation>缺少%1</translation>
    </message>
    <message>
        <source>%1 cannot be read</source>
        <comment>of a value named in the plural in many languages</comment>
        <translation>無法讀取%1</translation>
    </message>
    <message>
        <source>an aiming trace holds no sample</source>
        <translation>有一條瞄準軌跡中沒有任何取樣點</translation>
    </message>
    <message numerus="yes">
        <source>%1 is %2, but the practice&apos;s aiming traces hold %Ln shot(s)</source>
        <translation>
            <numerusform>%1為 %2，但該練習的瞄準軌跡中有 %Ln 次射擊</numerusform>
        </translation>
    </message>
    <message>
        <source>the additional data of a practice, its aiming traces and its shots take more room together than this program writes for one practice</source>
        <translation>某次練習及其瞄準軌跡和射擊的附加資料合計超出了本軟體為一次練習寫入的量</translation>
    </message>
    <message>
        <source>%1 is %2, not in the form that this program writes</source>
        <translation>%1為%2，不是本軟體寫入的格式</translation>
    </message>
    <message>
        <source>the first shot of a practice is in series %1, but this program begins every practice with series %2</source>
        <translation>某次練習的第一次射擊在第 %1 組，但本軟體總是從第 %2 組開始一次練習</translation>
    </message>
    <message>
        <source>a shot is in series %1 after a shot in series %2, but this program numbers the series one after the other</source>
        <translation>有一次射擊在第 %2 組的射擊之後位於第 %1 組，但本軟體依序為各組編號</translation>
    </message>
    <message>
        <source>%1 is %2, outside the range allowed (%3 to %4)</source>
        <comment>of a time: %2, %3 and %4 are dates and times</comment>
        <translation>%1為 %2，超出允許範圍（%3 至 %4）</translation>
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
        <translation>靶面「白色」</translation>
    </message>
    <message>
        <source>Target &apos;Black&apos;</source>
        <translation>靶面「黑色」</translation>
    </message>
    <message>
        <source>Shot</source>
        <translation>彈孔</translation>
    </message>
    <message>
        <source>Shot border</source>
        <translation>彈孔邊框</translation>
    </message>
    <message>
        <source>Selected shot</source>
        <translation>選取的彈孔</translation>
    </message>
    <message>
        <source>Selected shot border</source>
        <translation>選取彈孔邊框</translation>
    </message>
    <message>
        <source>Aimpoint</source>
        <translation>瞄準點</translation>
    </message>
    <message>
        <source>Trace</source>
        <translation>軌跡</translation>
    </message>
    <message>
        <source>Trace 1 sec before shot</source>
        <translation>擊發前 1 秒軌跡</translation>
    </message>
    <message>
        <source>Follow through trace</source>
        <translation>擊發後軌跡</translation>
    </message>
    <message>
        <source>General</source>
        <translation>一般</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>語言</translation>
    </message>
    <message>
        <source>Font</source>
        <translation>字型</translation>
    </message>
    <message>
        <source>Auto replay aiming trace after the shot</source>
        <translation>擊發後自動重播瞄準軌跡</translation>
    </message>
    <message>
        <source>Play shot sound</source>
        <translation>播放射擊聲音</translation>
    </message>
    <message>
        <source>Ask for confirmation when closing the program</source>
        <translation>關閉程式時要求確認</translation>
    </message>
    <message>
        <source>Power supply frequency</source>
        <translation>電源頻率</translation>
    </message>
    <message>
        <source>Some types of lamps may cause excessive flickering.
To improve sensor performance please select the power frequency corresponding to your region.
You need to restart practice session(s) to apply the change.</source>
        <translation>某些類型的燈具可能造成嚴重閃爍。
為提高感測器效能，請選擇與您所在地區相符的電源頻率。
需要重新開始練習才能使變更生效。</translation>
    </message>
    <message>
        <source>Auto</source>
        <translation>自動</translation>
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
        <translation>自動偵測到 %1 的電源頻率為 %2 Hz。</translation>
    </message>
    <message>
        <source>Both 50 and 60 Hz power supply frequencies are used in %1. Please select the right frequency manually.</source>
        <translation>%1 同時使用 50 Hz 與 60 Hz 電源頻率。請手動選擇正確的頻率。</translation>
    </message>
    <message>
        <source>Colors</source>
        <translation>色彩</translation>
    </message>
    <message>
        <source>Defaults</source>
        <translation>預設值</translation>
    </message>
    <message>
        <source>Reset storage</source>
        <translation>重設資料</translation>
    </message>
    <message>
        <source>Are you sure you want to permanently delete all data?</source>
        <translation>確定要永久刪除所有資料嗎？</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>重設</translation>
    </message>
    <message>
        <source>Auto-detected power supply frequency is %1 Hz.</source>
        <translation>自動偵測到的電源頻率為 %1 Hz。</translation>
    </message>
</context>
<context>
    <name>ShootingView_Maximized</name>
    <message>
        <source>Window %1</source>
        <translation>視窗 %1</translation>
    </message>
</context>
<context>
    <name>ShotList</name>
    <message>
        <source>Serie %1</source>
        <translation>第 %1 組</translation>
    </message>
    <message>
        <source>#</source>
        <translation>#</translation>
    </message>
    <message>
        <source>Shot index</source>
        <translation>射擊序號</translation>
    </message>
    <message>
        <source>D</source>
        <translation>方</translation>
    </message>
    <message>
        <source>Shot orientation relative to center</source>
        <translation>彈著點相對於中心的方位</translation>
    </message>
    <message>
        <source>R</source>
        <translation>環</translation>
    </message>
    <message>
        <source>Score</source>
        <translation>環數</translation>
    </message>
    <message>
        <source>T</source>
        <translation>時</translation>
    </message>
    <message>
        <source>Aiming time</source>
        <translation>瞄準時間</translation>
    </message>
    <message>
        <source>S1</source>
        <translation>速1</translation>
    </message>
    <message>
        <source>Aiming trace speed (control interval) (mm/s)</source>
        <translation>瞄準軌跡速度（控制區間）(mm/s)</translation>
    </message>
</context>
<context>
    <name>ShowMessageAndQuit</name>
    <message>
        <source>Quit</source>
        <translation>結束</translation>
    </message>
</context>
<context>
    <name>Storage</name>
    <message>
        <source>Shooter %1 has a session open in a range and was not deleted.</source>
        <translation>射手 %1 有練習正在靶位中開啟，未被刪除。</translation>
    </message>
    <message>
        <source>Unable to delete shooter %1.</source>
        <translation>無法刪除射手 %1。</translation>
    </message>
    <message>
        <source>Please reinstall the latest software for access to saved sessions in a newer format.</source>
        <translation>請安裝最新版本的軟體，以存取以較新格式儲存的練習。</translation>
    </message>
    <message numerus="yes">
        <source>Unable to import %n file(s).</source>
        <translation>
            <numerusform>無法匯入 %n 個檔案。</numerusform>
        </translation>
    </message>
    <message>
        <source>Unable to export to file %1.</source>
        <translation>無法匯出至檔案%1。</translation>
    </message>
    <message numerus="yes">
        <source>Unable to delete %n record(s).</source>
        <translation>
            <numerusform>無法刪除 %n 筆記錄。</numerusform>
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
        <translation>不支援的靶紙</translation>
    </message>
    <message>
        <source>The session of %1 (%2) is open in a range and was not deleted.</source>
        <translation>%1 的練習（%2）正在靶位中開啟，未被刪除。</translation>
    </message>
    <message>
        <source>Unable to delete the session of %1 (%2).</source>
        <translation>無法刪除 %1 的練習（%2）。</translation>
    </message>
    <message>
        <source>Unable to load the session of %1 (%2).</source>
        <translation>無法載入 %1 的練習（%2）。</translation>
    </message>
    <message>
        <source>Unable to save the session of %1 (%2): its additional data is more than the training database can hold.</source>
        <translation>無法儲存 %1 的練習（%2）：其附加資料超出練習資料庫的容量。</translation>
    </message>
    <message>
        <source>the training database refused the write</source>
        <translation>練習資料庫拒絕了寫入</translation>
    </message>
    <message>
        <source>the training database is not open</source>
        <translation>練習資料庫未開啟</translation>
    </message>
    <message>
        <source>its additional data is more than the training database can hold</source>
        <translation>其附加資料超出練習資料庫的容量</translation>
    </message>
    <message>
        <source>%1 cannot be read.</source>
        <translation>無法讀取檔案%1。</translation>
    </message>
    <message>
        <source>%1 is not a session document.</source>
        <translation>檔案%1不是練習文件。</translation>
    </message>
    <message>
        <source>%1 is damaged.</source>
        <translation>檔案%1已損壞。</translation>
    </message>
    <message>
        <source>%1 was written by a newer version of the program.</source>
        <translation>檔案%1由較新版本的軟體寫入。</translation>
    </message>
    <message>
        <source>Exported to %1.</source>
        <translation>已匯出至%1。</translation>
    </message>
    <message>
        <source>%1 was written by an older version of the program and cannot be imported.</source>
        <translation>檔案%1由較舊版本的軟體寫入，無法匯入。</translation>
    </message>
    <message>
        <source>%1 holds no practice.</source>
        <translation>檔案%1不包含任何練習。</translation>
    </message>
    <message>
        <source>%1 could not be stored in the training database: %2.</source>
        <translation>無法將檔案%1儲存至練習資料庫：%2。</translation>
    </message>
    <message>
        <source>The session of %1 (%2) in %3 is already in the training database.</source>
        <translation>%3中 %1 的練習（%2）已在練習資料庫中。</translation>
    </message>
    <message>
        <source>The session of %1 (%2) in %3 differs from the one in the training database, which was kept.</source>
        <translation>%3中 %1 的練習（%2）與練習資料庫中的不同，已保留資料庫中的練習。</translation>
    </message>
    <message>
        <source>The session of %1 (%2) in %3 is open in a range and was not completed.</source>
        <translation>%3中 %1 的練習（%2）正在靶位中開啟，未被補全。</translation>
    </message>
    <message>
        <source>The session of %1 (%2) in %3 was completed with the shots that the training database lacked.</source>
        <translation>已用%3中練習資料庫缺少的射擊補全 %1 的練習（%2）。</translation>
    </message>
    <message numerus="yes">
        <source>%1: %n session(s) imported.</source>
        <translation>
            <numerusform>%1：已匯入 %n 次練習。</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1: %n session(s) completed with the shots that the training database lacked.</source>
        <translation>
            <numerusform>%1：已用練習資料庫缺少的射擊補全 %n 次練習。</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1: %n session(s) already in the training database.</source>
        <translation>
            <numerusform>%1：%n 次練習已在練習資料庫中。</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1: %n session(s) differ from those in the training database, which were kept.</source>
        <translation>
            <numerusform>%1：%n 次練習與練習資料庫中的不同，已保留資料庫中的練習。</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1: %n session(s) open in a range were not completed.</source>
        <translation>
            <numerusform>%1：%n 次正在靶位中開啟的練習未被補全。</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n practice session(s)</source>
        <extracomment>The start of the name proposed for an export of the practices of several shooters.</extracomment>
        <translation>
            <numerusform>%n 次練習</numerusform>
        </translation>
    </message>
    <message>
        <source>The training database %1 is damaged; it was not opened and is left as it is.</source>
        <translation>練習資料庫%1已損壞；未開啟，保持原樣。</translation>
    </message>
    <message>
        <source>The training database %1 is damaged, and no backup copy of it could be made.</source>
        <translation>練習資料庫%1已損壞，且無法建立備份副本。</translation>
    </message>
    <message>
        <source>The training database %1 is damaged. A backup copy of it was made as %2; what can still be read from it stays in use.</source>
        <translation>練習資料庫%1已損壞。已建立備份副本%2；其中仍可讀取的內容繼續使用。</translation>
    </message>
    <message>
        <source>Unable to delete the training records: %1.</source>
        <translation>無法刪除練習記錄：%1。</translation>
    </message>
    <message>
        <source>Unable to delete the session of %1 (%2): %3.</source>
        <translation>無法刪除 %1 的練習（%2）：%3。</translation>
    </message>
    <message>
        <source>Unable to delete shooter %1: %2.</source>
        <translation>無法刪除射手 %1：%2。</translation>
    </message>
    <message>
        <source>Unable to save the session of %1 (%2): %3.</source>
        <translation>無法儲存 %1 的練習（%2）：%3。</translation>
    </message>
    <message>
        <source>Unable to save shooter %1: %2.</source>
        <translation>無法儲存射手 %1：%2。</translation>
    </message>
    <message>
        <source>%1 could not be copied for the import: there is no room left in %2.</source>
        <translation>無法複製檔案%1以進行匯入：%2中已沒有剩餘空間。</translation>
    </message>
    <message>
        <source>%1 could not be copied for the import: the folder %2 takes no new files.</source>
        <translation>無法複製檔案%1以進行匯入：無法在資料夾%2中建立新檔案。</translation>
    </message>
    <message>
        <source>%1: the session of %2 (%3) was not imported: %4.</source>
        <extracomment>%1 is the document, %2 and %3 the date and target of the session, %4 why it was refused (such as &quot;the caliber of a practice is -4.5 mm, outside the range allowed (1 mm to 20 mm)&quot;).</extracomment>
        <translation>%1：%2 的練習（%3）未匯入：%4。</translation>
    </message>
    <message>
        <source>%1 is damaged outside its sessions: %2.</source>
        <translation>檔案%1在練習以外的部分已損壞：%2。</translation>
    </message>
    <message>
        <source>its target is one that this program does not know (%1)</source>
        <translation>它使用了本軟體無法識別的靶紙（%1）</translation>
    </message>
    <message>
        <source>it holds more than %1 aiming traces, more than this program records in one practice</source>
        <translation>其瞄準軌跡超過 %1 條，超出本軟體在一次練習中所能記錄的數量</translation>
    </message>
    <message>
        <source>it holds more than %1 shots, more than this program records in one practice</source>
        <translation>其射擊超過 %1 發，超出本軟體在一次練習中所能記錄的數量</translation>
    </message>
    <message>
        <source>it holds more than %1 aiming samples, more than this program records in one practice</source>
        <translation>其瞄準取樣點超過 %1 個，超出本軟體在一次練習中所能記錄的數量</translation>
    </message>
    <message>
        <source>it holds the same shot twice</source>
        <translation>同一發射擊出現了兩次</translation>
    </message>
    <message>
        <source>it is damaged</source>
        <translation>它已損壞</translation>
    </message>
    <message>
        <source>The session of %1 (%2) in %3 was not imported: %4.</source>
        <translation>%3中 %1 的練習（%2）未匯入：%4。</translation>
    </message>
    <message numerus="yes">
        <source>%1: %n more session(s) were not imported.</source>
        <translation>
            <numerusform>%1：另有 %n 次練習未匯入。</numerusform>
        </translation>
    </message>
    <message>
        <source>Unable to load the session of %1 (%2): %3.</source>
        <translation>無法載入 %1 的練習（%2）：%3。</translation>
    </message>
</context>
<context>
    <name>StorageFailure</name>
    <message>
        <source>the database is in use by another program</source>
        <translation>資料庫正被其他程式使用</translation>
    </message>
    <message>
        <source>the database file is read-only</source>
        <translation>資料庫檔案為唯讀</translation>
    </message>
    <message>
        <source>the disk is full</source>
        <translation>磁碟已滿</translation>
    </message>
    <message>
        <source>the disk could not be read or written</source>
        <translation>無法讀寫磁碟</translation>
    </message>
    <message>
        <source>the database file is damaged</source>
        <translation>資料庫檔案已損壞</translation>
    </message>
    <message>
        <source>the database file is missing or cannot be opened</source>
        <translation>資料庫檔案不存在或無法開啟</translation>
    </message>
    <message>
        <source>the database reported an error</source>
        <translation>資料庫回報了錯誤</translation>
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
        <translation>未儲存的練習 %1</translation>
    </message>
    <message numerus="yes">
        <source>%n practice session(s) could not be saved in the training database. They were saved as %1 and are restored from there at the next start.</source>
        <translation>
            <numerusform>有 %n 次練習無法儲存到練習資料庫，已儲存為%1，下次啟動時將從該檔案還原。</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n practice session(s) could not be saved, neither in the training database nor as a document.</source>
        <translation>
            <numerusform>有 %n 次練習既無法儲存到練習資料庫，也無法儲存為文件。</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 stays in %2 until it is restored or you delete it.</source>
        <translation>檔案%1將保留在%2中，直到它被還原或您將其刪除。</translation>
    </message>
    <message>
        <source>%1 in %2 was not written by this version of the program and is not restored by itself.</source>
        <translation>%2中的檔案%1不是由此版本的軟體寫入的，不會自動還原。</translation>
    </message>
    <message>
        <source>%1 is restored into the training database as soon as the database accepts writes (now: %2). Until then it stays in %3.</source>
        <translation>一旦練習資料庫接受寫入，檔案%1就會還原到練習資料庫中（目前：%2）。在此之前，它保留在%3中。</translation>
    </message>
    <message numerus="yes">
        <source>%n practice session(s) that could not be saved before were restored from %1.</source>
        <translation>
            <numerusform>已從%1還原 %n 次之前無法儲存的練習。</numerusform>
        </translation>
    </message>
    <message>
        <source>The file could not be removed; you may delete it.</source>
        <translation>無法移除該檔案；您可以自行刪除。</translation>
    </message>
    <message>
        <source>%1 in %2 has changed since the program wrote it and is not restored by itself.</source>
        <translation>%2中的檔案%1在本軟體寫入後已被修改，不會自動還原。</translation>
    </message>
    <message>
        <source>If it holds practices that are missing, import it from “Open recent sessions”.</source>
        <translation>如果其中有缺少的練習，請透過「開啟最近的練習」匯入。</translation>
    </message>
    <message>
        <source>%1 stays in %2: this version of the program cannot restore the rest of it.</source>
        <translation>檔案%1將保留在%2中：此版本的軟體無法還原其餘內容。</translation>
    </message>
</context>
<context>
    <name>VelkoKR</name>
    <message>
        <source>Firmware update has failed</source>
        <translation>韌體更新失敗</translation>
    </message>
    <message>
        <source>Starting the firmware update</source>
        <translation>正在開始韌體更新</translation>
    </message>
    <message>
        <source>Erasing the flash memory</source>
        <translation>正在清除快閃記憶體</translation>
    </message>
    <message>
        <source>Writing the firmware to the device</source>
        <translation>正在將韌體寫入裝置</translation>
    </message>
    <message>
        <source>Validating the firmware</source>
        <translation>正在驗證韌體</translation>
    </message>
    <message>
        <source>Restarting the device</source>
        <translation>正在重新啟動裝置</translation>
    </message>
    <message>
        <source>The firmware file %1 cannot be used: %2.</source>
        <translation>無法使用韌體檔案%1：%2。</translation>
    </message>
</context>
</TS>
