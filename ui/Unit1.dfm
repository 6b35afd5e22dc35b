object Form1: TForm1
  Left = 170
  Top = 133
  Width = 929
  Height = 607
  Caption = 'KLV-305D Derira ZED Setup Ver1.0'
  Color = clSkyBlue
  Font.Charset = DEFAULT_CHARSET
  Font.Color = clWindowText
  Font.Height = -11
  Font.Name = 'MS Sans Serif'
  Font.Style = []
  Icon.ResourceName = 'MAINICON'
  OldCreateOrder = False
  OnCreate = FormCreate
  PixelsPerInch = 96
  TextHeight = 13
  object Label1: TLabel
    Left = 136
    Top = 16
    Width = 500
    Height = 37
    Caption = 'Configuration Utility for Derira ZED'
    Font.Charset = DEFAULT_CHARSET
    Font.Color = clWindowText
    Font.Height = -32
    Font.Name = 'MS Sans Serif'
    Font.Style = []
    ParentFont = False
  end
  object Image1: TImage
    Left = 704
    Top = 8
    Width = 73
    Height = 57
    Picture.ResourceName = 'PICTURE'
  end
  object Label3: TLabel
    Left = 40
    Top = 104
    Width = 146
    Height = 24
    Caption = 'Date&&Time Sync.'
    FocusControl = Edit1
    Font.Charset = DEFAULT_CHARSET
    Font.Color = clWindowText
    Font.Height = -19
    Font.Name = 'MS Sans Serif'
    Font.Style = []
    ParentFont = False
  end
  object Label8: TLabel
    Left = 40
    Top = 328
    Width = 151
    Height = 24
    Caption = 'Video Frame Size'
    FocusControl = GroupBox1
    Font.Charset = DEFAULT_CHARSET
    Font.Color = clWindowText
    Font.Height = -19
    Font.Name = 'MS Sans Serif'
    Font.Style = []
    ParentFont = False
  end
  object Label9: TLabel
    Left = 472
    Top = 104
    Width = 101
    Height = 24
    Caption = 'Time Stamp'
    FocusControl = GroupBox6
    Font.Charset = DEFAULT_CHARSET
    Font.Color = clWindowText
    Font.Height = -19
    Font.Name = 'MS Sans Serif'
    Font.Style = []
    ParentFont = False
  end
  object Label10: TLabel
    Left = 40
    Top = 208
    Width = 112
    Height = 24
    Caption = 'Video Quality'
    FocusControl = GroupBox7
    Font.Charset = DEFAULT_CHARSET
    Font.Color = clWindowText
    Font.Height = -19
    Font.Name = 'MS Sans Serif'
    Font.Style = []
    ParentFont = False
  end
  object Label11: TLabel
    Left = 472
    Top = 208
    Width = 174
    Height = 24
    Caption = 'Optical Sourec Freq.'
    FocusControl = GroupBox8
    Font.Charset = DEFAULT_CHARSET
    Font.Color = clWindowText
    Font.Height = -19
    Font.Name = 'MS Sans Serif'
    Font.Style = []
    ParentFont = False
  end
  object Label12: TLabel
    Left = 480
    Top = 328
    Width = 45
    Height = 24
    Caption = 'Color'
    FocusControl = GroupBox9
    Font.Charset = DEFAULT_CHARSET
    Font.Color = clWindowText
    Font.Height = -19
    Font.Name = 'MS Sans Serif'
    Font.Style = []
    ParentFont = False
  end
  object Button1: TButton
    Left = 96
    Top = 504
    Width = 225
    Height = 33
    Caption = 'Create configuration file'
    Font.Charset = DEFAULT_CHARSET
    Font.Color = clWindowText
    Font.Height = -19
    Font.Name = 'MS Sans Serif'
    Font.Style = []
    ParentFont = False
    TabOrder = 0
    OnClick = Button1Click
  end
  object Button2: TButton
    Left = 384
    Top = 504
    Width = 137
    Height = 33
    Caption = 'Exit'
    Font.Charset = DEFAULT_CHARSET
    Font.Color = clWindowText
    Font.Height = -19
    Font.Name = 'MS Sans Serif'
    Font.Style = []
    ParentFont = False
    TabOrder = 1
    OnClick = Button2Click
  end
  object Button3: TButton
    Left = 576
    Top = 504
    Width = 225
    Height = 33
    Caption = 'Default setting'
    Font.Charset = DEFAULT_CHARSET
    Font.Color = clWindowText
    Font.Height = -19
    Font.Name = 'MS Sans Serif'
    Font.Style = []
    ParentFont = False
    TabOrder = 2
    OnClick = Button3Click
  end
  object Edit1: TEdit
    Left = 56
    Top = 152
    Width = 337
    Height = 37
    Font.Charset = DEFAULT_CHARSET
    Font.Color = clWindowText
    Font.Height = -24
    Font.Name = 'MS Sans Serif'
    Font.Style = []
    ParentFont = False
    TabOrder = 3
    Text = '   '
  end
  object GroupBox1: TGroupBox
    Left = 40
    Top = 384
    Width = 385
    Height = 49
    TabOrder = 4
    object RadioButton15: TRadioButton
      Left = 48
      Top = 21
      Width = 113
      Height = 17
      Caption = '1080p@30'
      Font.Charset = DEFAULT_CHARSET
      Font.Color = clWindowText
      Font.Height = -16
      Font.Name = 'MS Sans Serif'
      Font.Style = []
      ParentFont = False
      TabOrder = 0
    end
    object RadioButton16: TRadioButton
      Left = 256
      Top = 21
      Width = 113
      Height = 17
      Caption = '720p@60'
      Font.Charset = DEFAULT_CHARSET
      Font.Color = clWindowText
      Font.Height = -16
      Font.Name = 'MS Sans Serif'
      Font.Style = []
      ParentFont = False
      TabOrder = 1
    end
  end
  object GroupBox6: TGroupBox
    Left = 472
    Top = 144
    Width = 385
    Height = 49
    TabOrder = 5
    object RadioButton17: TRadioButton
      Left = 56
      Top = 19
      Width = 113
      Height = 17
      Caption = 'Enable'
      Font.Charset = DEFAULT_CHARSET
      Font.Color = clWindowText
      Font.Height = -16
      Font.Name = 'MS Sans Serif'
      Font.Style = []
      ParentFont = False
      TabOrder = 0
    end
    object RadioButton18: TRadioButton
      Left = 256
      Top = 19
      Width = 113
      Height = 17
      Caption = ' Disable'
      Font.Charset = DEFAULT_CHARSET
      Font.Color = clWindowText
      Font.Height = -16
      Font.Name = 'MS Sans Serif'
      Font.Style = []
      ParentFont = False
      TabOrder = 1
    end
  end
  object GroupBox7: TGroupBox
    Left = 40
    Top = 248
    Width = 385
    Height = 49
    TabOrder = 6
    object RadioButton19: TRadioButton
      Left = 48
      Top = 19
      Width = 113
      Height = 17
      Caption = 'Super Fine'
      Font.Charset = DEFAULT_CHARSET
      Font.Color = clWindowText
      Font.Height = -16
      Font.Name = 'MS Sans Serif'
      Font.Style = []
      ParentFont = False
      TabOrder = 0
    end
    object RadioButton20: TRadioButton
      Left = 256
      Top = 19
      Width = 113
      Height = 17
      Caption = 'Fine'
      Font.Charset = DEFAULT_CHARSET
      Font.Color = clWindowText
      Font.Height = -16
      Font.Name = 'MS Sans Serif'
      Font.Style = []
      ParentFont = False
      TabOrder = 1
    end
  end
  object GroupBox9: TGroupBox
    Left = 472
    Top = 384
    Width = 385
    Height = 49
    TabOrder = 7
    object RadioButton23: TRadioButton
      Left = 24
      Top = 19
      Width = 113
      Height = 17
      Caption = 'Natural'
      Font.Charset = DEFAULT_CHARSET
      Font.Color = clWindowText
      Font.Height = -16
      Font.Name = 'MS Sans Serif'
      Font.Style = []
      ParentFont = False
      TabOrder = 0
    end
    object RadioButton24: TRadioButton
      Left = 160
      Top = 19
      Width = 113
      Height = 17
      Caption = 'Vivid'
      Font.Charset = DEFAULT_CHARSET
      Font.Color = clWindowText
      Font.Height = -16
      Font.Name = 'MS Sans Serif'
      Font.Style = []
      ParentFont = False
      TabOrder = 1
    end
    object RadioButton25: TRadioButton
      Left = 280
      Top = 19
      Width = 80
      Height = 17
      Caption = 'Pale'
      Font.Charset = DEFAULT_CHARSET
      Font.Color = clWindowText
      Font.Height = -16
      Font.Name = 'MS Sans Serif'
      Font.Style = []
      ParentFont = False
      TabOrder = 2
    end
  end
  object GroupBox8: TGroupBox
    Left = 472
    Top = 248
    Width = 385
    Height = 49
    TabOrder = 8
    object RadioButton21: TRadioButton
      Left = 56
      Top = 19
      Width = 113
      Height = 17
      Caption = '50Hz'
      Font.Charset = DEFAULT_CHARSET
      Font.Color = clWindowText
      Font.Height = -16
      Font.Name = 'MS Sans Serif'
      Font.Style = []
      ParentFont = False
      TabOrder = 0
    end
    object RadioButton22: TRadioButton
      Left = 256
      Top = 19
      Width = 113
      Height = 17
      Caption = '60Hz'
      Font.Charset = DEFAULT_CHARSET
      Font.Color = clWindowText
      Font.Height = -16
      Font.Name = 'MS Sans Serif'
      Font.Style = []
      ParentFont = False
      TabOrder = 1
    end
  end
  object Timer1: TTimer
    Interval = 1000
    OnTimer = Timer1Timer
  end
end
